// The deep clean run for real, with real mkdir and mv, on a machine whose
// grub-install fails: first after building half a /boot/grub, then before
// building any, then it succeeds. Every file the user had must still be there.
//
// The child half runs in a private mount namespace made by unshare, with tmpfs
// over /boot and /var/backups and a temporary folder bound over /etc/grub.d;
// the host's own folders are never touched, and the parent checks that.

#include <gtest/gtest.h>

#include <linux/magic.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "exec/chain_protocol.h"
#include "exec/process.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

using namespace std::chrono_literals;

const QStringList HOST_FOLDERS{QStringLiteral("/boot"), QStringLiteral("/var/backups"), QStringLiteral("/etc/grub.d"),
                               QStringLiteral("/usr/libexec")};
const char PARENT_NAMESPACE_VARIABLE[] = "OSTREL_TEST_PARENT_MOUNT_NAMESPACE";

QString mount_namespace()
{
    return QFileInfo(QStringLiteral("/proc/self/ns/mnt")).symLinkTarget();
}

// ---- the child half: inside the private namespace -------------------------

// Empty when it is safe to mount over the host's folders: this process has a
// mount namespace of its own, and no mount in it propagates anywhere.
QString why_mounting_is_unsafe()
{
    const QString parent = qEnvironmentVariable(PARENT_NAMESPACE_VARIABLE);
    if (parent.isEmpty() || parent == mount_namespace())
        return QStringLiteral("not in a mount namespace of its own (started without unshare?)");
    QFile mountinfo(QStringLiteral("/proc/self/mountinfo"));
    if (!mountinfo.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read /proc/self/mountinfo");
    for (const QByteArray &line : mountinfo.readAll().split('\n')) {
        // The optional fields name peer groups: "shared:N" would carry our mounts out.
        if (line.contains(" shared:"))
            return QStringLiteral("a mount still propagates: ") + QString::fromUtf8(line);
    }
    return {};
}

bool is_tmpfs(const char *path)
{
    struct statfs info {};
    return ::statfs(path, &info) == 0 && info.f_type == TMPFS_MAGIC;
}

bool same_file(const QString &a, const QString &b)
{
    struct stat a_info {
    }, b_info{};
    return ::stat(QFile::encodeName(a).constData(), &a_info) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &b_info) == 0 && a_info.st_dev == b_info.st_dev &&
           a_info.st_ino == b_info.st_ino;
}

void put(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(content);
}

// Every file under `folder`, relative to it, with its content, sorted.
QStringList tree(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files << path.mid(folder.size() + 1) + QLatin1Char('=') + QString::fromUtf8(file.readAll());
    }
    files.sort();
    return files;
}

// grub-install stand-ins; update-grub writes a menu when there is a folder for it.
const QByteArray GRUB_INSTALL_FAILS_HALFWAY =
    "/bin/mkdir -p /boot/grub/x86_64-efi\nprintf 'half built' > /boot/grub/x86_64-efi/core.efi\n"
    "echo 'grub-install: error: disk full.' >&2\nexit 1\n";
const QByteArray GRUB_INSTALL_FAILS_AT_ONCE = "echo 'grub-install: error: cannot find EFI directory.' >&2\nexit 1\n";
const QByteArray GRUB_INSTALL_WORKS =
    "/bin/mkdir -p /boot/grub/x86_64-efi /boot/grub/fonts\nprintf 'complete' > /boot/grub/x86_64-efi/core.efi\n"
    "printf 'new font' > /boot/grub/fonts/unicode.pf2\nexit 0\n";
const QByteArray UPDATE_GRUB =
    "[ -d /boot/grub ] || { echo '/usr/sbin/grub-mkconfig: cannot open /boot/grub/grub.cfg.new' >&2; exit 1; }\n"
    "printf 'new menu' > /boot/grub/grub.cfg\n";

// One press of button 7, answered yes; returns the confirmation's text.
QString press_deep_clean(Ostrel &window, const QString &outcome)
{
    window.clear_log();
    DialogAnswers answers;
    answers.press(QMessageBox::Yes);
    action_button(window, 7)->click();
    EXPECT_TRUE(wait_for_log(window, outcome, 30s)) << log_text(window).toStdString();
    EXPECT_TRUE(wait_idle(window));
    EXPECT_EQ(answers.unexpected(), 0);
    return answers.seen().isEmpty() ? QString() : answers.seen().front().text;
}

void run_three_presses(uid_t euid)
{
    const QString unsafe = why_mounting_is_unsafe();
    ASSERT_TRUE(unsafe.isEmpty()) << "refusing to mount anything: " << unsafe.toStdString();

    QTemporaryDir scripts;
    ASSERT_EQ(::mount("tmpfs", "/boot", "tmpfs", 0, "mode=0755"), 0) << std::strerror(errno);
    ASSERT_EQ(::mount("tmpfs", "/var/backups", "tmpfs", 0, "mode=0755"), 0) << std::strerror(errno);
    ASSERT_EQ(::mount(QFile::encodeName(scripts.path()).constData(), "/etc/grub.d", nullptr, MS_BIND, nullptr), 0)
        << std::strerror(errno);
    ASSERT_TRUE(is_tmpfs("/boot") && is_tmpfs("/var/backups"));
    ASSERT_TRUE(same_file(QStringLiteral("/etc/grub.d"), scripts.path()));
    // As root the commands are run by the runner installed with the program.
    ASSERT_EQ(::mount("tmpfs", "/usr/libexec", "tmpfs", 0, "mode=0755"), 0) << std::strerror(errno);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(CHAIN_PROGRAM_PATH).path()));
    ASSERT_TRUE(QFile::link(QStringLiteral(OSTREL_CHAIN_PROGRAM), CHAIN_PROGRAM_PATH));

    // The user's machine: a working /boot/grub, stock scripts and two leftovers.
    put(QStringLiteral("/boot/grub/grub.cfg"), "original menu");
    put(QStringLiteral("/boot/grub/fonts/unicode.pf2"), "original font");
    put(QStringLiteral("/boot/grub/x86_64-efi/normal.mod"), "original module");
    put(QStringLiteral("/etc/grub.d/00_header"), "stock header");
    put(QStringLiteral("/etc/grub.d/10_linux"), "stock linux");
    put(QStringLiteral("/etc/grub.d/06_bootrepair"), "first leftover");
    put(QStringLiteral("/etc/grub.d/-f *'x'"), "odd leftover");

    ScenarioMachine m;
    m.link_real(QStringLiteral("sh"));
    m.link_real(QStringLiteral("mkdir"));
    m.link_real(QStringLiteral("mv"));
    m.answer(QStringLiteral("findmnt"), {"-n", "-o", "TARGET", "/boot/efi"}, "/boot/efi\n");
    m.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
    m.stub_script(QStringLiteral("dpkg"),
                  "shift\nfor p in \"$@\"; do case \"$p\" in /etc/grub.d/00_header|/etc/grub.d/10_linux) "
                  "printf 'grub-common: %s\\n' \"$p\" ;; *) s=1; printf 'dpkg-query: no path found matching pattern "
                  "%s\\n' \"$p\" >&2 ;; esac; done\nexit ${s:-0}\n");
    m.stub_script(QStringLiteral("update-grub"), UPDATE_GRUB);
    m.use();

    Machine machine; // the real paths, inside this namespace
    machine.euid = [euid] { return euid; };
    machine.pkexec = m.tool_path(QStringLiteral("pkexec"));
    Ostrel window(machine);
    settle();

    m.stub_script(QStringLiteral("grub-install"), GRUB_INSTALL_FAILS_HALFWAY);
    press_deep_clean(window, QStringLiteral("[ !! ]"));

    put(QStringLiteral("/etc/grub.d/06_bootrepair"), "second leftover");
    m.stub_script(QStringLiteral("grub-install"), GRUB_INSTALL_FAILS_AT_ONCE);
    press_deep_clean(window, QStringLiteral("[ !! ]"));
    ASSERT_FALSE(QFileInfo::exists(QStringLiteral("/boot/grub")));

    m.stub_script(QStringLiteral("grub-install"), GRUB_INSTALL_WORKS);
    const QString third = press_deep_clean(window, QStringLiteral("GRUB rebuilt from scratch."));
    EXPECT_TRUE(third.contains(QStringLiteral("NOTE: /boot/grub does not exist"))) << third.toStdString();
    EXPECT_EQ(m.calls_of(QStringLiteral("grub-install")).size(), 3);

    QStringList kept{
        "-f *'x'=odd leftover",
        "06_bootrepair.~1~=first leftover",
        "06_bootrepair=second leftover",
        "boot-grub-old.~1~/fonts/unicode.pf2=original font",
        "boot-grub-old.~1~/grub.cfg=original menu",
        "boot-grub-old.~1~/x86_64-efi/normal.mod=original module",
        "boot-grub-old/x86_64-efi/core.efi=half built",
    };
    // Run directly, a failed step does not stop the next: update-grub wrote
    // into the half-built folder of the first press.
    if (euid == 0)
        kept.insert(6, QStringLiteral("boot-grub-old/grub.cfg=new menu"));
    EXPECT_EQ(tree(QStringLiteral("/var/backups/ostrel")), kept);
    EXPECT_EQ(tree(QStringLiteral("/etc/grub.d")), (QStringList{"00_header=stock header", "10_linux=stock linux"}));
    EXPECT_EQ(tree(QStringLiteral("/boot/grub")),
              (QStringList{"fonts/unicode.pf2=new font", "grub.cfg=new menu", "x86_64-efi/core.efi=complete"}));
}

// Started by RetryInPrivateNamespace.EveryOriginalFileSurvivesFailedRuns only.
TEST(RetryInPrivateNamespace, DISABLED_ChildAsRoot)
{
    run_three_presses(0);
}

TEST(RetryInPrivateNamespace, DISABLED_ChildThroughPkexec)
{
    run_three_presses(1000);
}

// ---- the parent half: on the host, read-only ------------------------------

// Names, sizes and times of everything under the host folders the child mounts over.
QStringList host_snapshot()
{
    QStringList entries;
    for (const QString &folder : HOST_FOLDERS) {
        QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            entries << QStringLiteral("%1 %2 %3")
                           .arg(info.filePath())
                           .arg(info.size())
                           .arg(info.lastModified().toMSecsSinceEpoch());
        }
    }
    entries.sort();
    return entries;
}

ProcessResult run_child(const QString &unshare, const QString &test_name)
{
    ProcessOptions options;
    options.timeout = 120s;
    return run_process({unshare, QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                        QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_also_run_disabled_tests"),
                        QStringLiteral("--gtest_filter=RetryInPrivateNamespace.") + test_name},
                       options);
}

TEST(RetryInPrivateNamespace, EveryOriginalFileSurvivesFailedRuns)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to mount inside a private mount namespace";
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        GTEST_SKIP() << "needs unshare (util-linux)";
    for (const QString &folder : HOST_FOLDERS) {
        if (!QFileInfo(folder).isDir())
            GTEST_SKIP() << "needs a host folder to mount over: " << folder.toStdString();
    }
    const ProcessResult probe = run_process({unshare, QStringLiteral("--mount"), QStringLiteral("--propagation"),
                                             QStringLiteral("private"), QStringLiteral("true")});
    if (probe.outcome != ProcessResult::Outcome::Exited || probe.code != 0)
        GTEST_SKIP() << "cannot make a private mount namespace here: " << probe.err.toStdString();

    const QStringList before = host_snapshot();
    qputenv(PARENT_NAMESPACE_VARIABLE, QFile::encodeName(mount_namespace()));
    for (const char *child : {"DISABLED_ChildAsRoot", "DISABLED_ChildThroughPkexec"}) {
        const ProcessResult result = run_child(unshare, QString::fromUtf8(child));
        ASSERT_EQ(result.outcome, ProcessResult::Outcome::Exited) << child << result.err.toStdString();
        EXPECT_EQ(result.code, 0) << child << "\n" << result.out.toStdString() << result.err.toStdString();
        EXPECT_TRUE(result.out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << child;
    }
    qunsetenv(PARENT_NAMESPACE_VARIABLE);
    EXPECT_EQ(host_snapshot(), before);
}

} // namespace
