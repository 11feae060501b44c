#include <gtest/gtest.h>

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

#include "exec/shell_quote.h"
#include "support/block_devices.h"
#include "support/confirmed_commands.h"
#include "support/dpkg_database_copy.h"
#include "support/efivars_listing.h"
#include "support/lsblk_listing.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

const QString TAIL = QStringLiteral(
    "\nEverything moved is kept in /var/backups/ostrel/ -- nothing is deleted. After the clean, GRUB is reinstalled "
    "and the menu rebuilt, so you should reboot and verify before doing anything else.\n\nWARNING: if this fails "
    "partway (e.g. power loss mid-run), the system may not boot until repaired from a live USB. Do not run this on "
    "battery power.\n\nProceed?");

// What the clean's confirmation shows of the machine below.
const QString DETECTED =
    QStringLiteral("Detected:\n    Running system:  /dev/sdf2  (sata)\n    ESP:             /dev/sdf1  (sata)\n\n");

// The captured machine whose "/" is /dev/sdf2 and whose ESP /dev/sdf1 is
// mounted at /boot/efi, stub tools for every command of the clean and a pkexec
// that runs its command as the real one does after authentication; dpkg and
// /etc/grub.d are set per test.
struct DeepCleanMachine {
    ScenarioMachine m;
    void prepare()
    {
        m.link_real(QStringLiteral("sh"));
        m.write_file(QStringLiteral("/boot/grub/grub.cfg"), "menuentry 'Linux Mint' {}\n");
        answer_layout_with_esp(m, QStringLiteral("plain-sata"), QStringLiteral("/dev/sdf1"), QStringLiteral("/dev/sdf"),
                               QStringLiteral("sata"));
        write_efivars_without_dumps(m);
        answer_disks_without_bitlocker(m);
        m.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
        for (const char *tool : {"mkdir", "mv", "rm", "grub-install", "update-grub"})
            m.stub(QString::fromUtf8(tool));
        m.use();
    }
    // dpkg owns every path but those of `foreign` (file names in /etc/grub.d).
    // Each path it is asked about is noted in one write: the queries run side by side.
    void dpkg_owning_all_but(const QStringList &foreign)
    {
        QByteArray patterns = "''";
        for (const QString &name : foreign)
            patterns += '|' + shell_quote(QStringLiteral("/etc/grub.d/") + name).toUtf8();
        m.stub_script(QStringLiteral("dpkg"),
                      "shift\nstatus=0\nfor p in \"$@\"; do\n  printf '%s\\n' \"$p\" >> " +
                          shell_quote(m.root_path(QStringLiteral("/asked"))).toUtf8() + "\n  case \"$p\" in " +
                          patterns +
                          ") status=1; printf 'dpkg-query: no path found matching pattern %s\\n' \"$p\" >&2 ;;\n"
                          "  *) printf 'pkg: %s\\n' \"$p\" ;; esac\ndone\nexit $status\n");
    }
    // A dpkg that notes what it is asked about, then runs `body` (a failure).
    void dpkg_failing(const QByteArray &body)
    {
        m.stub_script(QStringLiteral("dpkg"), "shift\nprintf '%s\\n' \"$@\" >> " +
                                                  shell_quote(m.root_path(QStringLiteral("/asked"))).toUtf8() + "\n" +
                                                  body);
    }
    QStringList asked() const
    {
        QFile file(m.root_path(QStringLiteral("/asked")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    void script(const QString &name, const QByteArray &content = "#!/bin/sh\n")
    {
        m.write_file(QStringLiteral("/etc/grub.d/") + name, content);
    }
    // A script whose name is these bytes, which need not be valid UTF-8.
    void script_named_bytes(const QByteArray &name)
    {
        script(QStringLiteral("placeholder"));
        const QByteArray folder = QFile::encodeName(m.root_path(QStringLiteral("/etc/grub.d")));
        if (::rename((folder + "/placeholder").constData(), (folder + '/' + name).constData()) != 0)
            qFatal("cannot rename the placeholder script");
    }
    QList<QStringList> calls_after_survey() const
    {
        QList<QStringList> calls;
        for (const QStringList &call : m.calls()) {
            const QString tool = call.value(0);
            if (tool != QLatin1String("dpkg") && tool != QLatin1String("findmnt") && tool != QLatin1String("lsblk"))
                calls.append(call);
        }
        return calls;
    }

    // What pressing button 7 in a new window showed, where a refusal is expected:
    // the dialogs (the one error answered with OK), and whether the log stayed as it was.
    struct Pressed {
        QList<SeenDialog> dialogs;
        bool log_unchanged = false;
    };
    Pressed press_expecting_refusal(uid_t euid)
    {
        Ostrel window(m.machine(euid));
        settle();
        const QString before = log_text(window);
        m.forget_calls();
        DialogAnswers answers;
        answers.press(QMessageBox::Ok);
        action_button(window, 7)->click();
        settle();
        return {answers.seen(), log_text(window) == before};
    }
};

struct DeepClean : ::testing::Test, DeepCleanMachine {
    void SetUp() override { prepare(); }
};

TEST_F(DeepClean, OnlyPackagedScriptsAsNormalUserRebuildsWithoutQuarantine)
{
    script(QStringLiteral("00_header"));
    script(QStringLiteral("10_linux"));
    script(QStringLiteral("40_custom"),
           "#!/bin/sh\nexec tail -n +3 $0\n# Simply type the menu entries you want to add\n");
    script(QStringLiteral("README"), "menuentry is mentioned here\n");
    dpkg_owning_all_but({});
    Ostrel window(m.machine(1000));
    settle();
    const QString before = log_text(window);

    DialogAnswers answers;
    answers.enter();
    action_button(window, 7)->click();
    ASSERT_TRUE(wait_for_log(window, QStringLiteral("Reboot to verify the menu.")));
    ASSERT_TRUE(wait_idle(window));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].kind, QStringLiteral("question"));
    EXPECT_EQ(answers.seen()[0].title, QStringLiteral("Deep clean GRUB?"));
    EXPECT_EQ(answers.seen()[0].text,
              QStringLiteral("This will run:\n\n"
                             "  $ mkdir -p /var/backups/ostrel\n"
                             "  $ mv -T --backup=numbered /boot/grub /var/backups/ostrel/boot-grub-old\n"
                             "  $ grub-install --efi-directory=/boot/efi --bootloader-id=ubuntu\n"
                             "  $ update-grub\n\n"
                             "FACTORY RESET of GRUB for the currently booted system.\n\n") +
                  DETECTED +
                  QStringLiteral(
                      "No foreign scripts found in /etc/grub.d -- only the /boot/grub rebuild will be performed.\n") +
                  TAIL);
    EXPECT_EQ(asked(), (QStringList{"/etc/grub.d/00_header", "/etc/grub.d/10_linux", "/etc/grub.d/40_custom"}));

    const QList<QStringList> commands{{"mkdir", "-p", "/var/backups/ostrel"},
                                      {"mv", "-T", "--backup=numbered", "/boot/grub",
                                       "/var/backups/ostrel/boot-grub-old"},
                                      {"grub-install", "--efi-directory=/boot/efi", "--bootloader-id=ubuntu"},
                                      {"update-grub"}};
    EXPECT_EQ(calls_after_survey(), QList<QStringList>{chain_call(m, commands)} + commands);
    EXPECT_EQ(m.unrooted(log_text(window).mid(before.size())),
              QStringLiteral(
                  "\n### As root (pkexec): Create backup folder; Set aside the old /boot/grub; Reinstall "
                  "GRUB (recreates /boot/grub); Regenerate the boot menu\n$ /usr/bin/pkexec "
                  "/usr/libexec/ostrel/ostrel-chain 300000 10000 run 3 mkdir -p /var/backups/ostrel "
                  "boot-path run-after-success 5 mv -T --backup=numbered /boot/grub /var/backups/ostrel/boot-grub-old "
                  "boot-path run-after-success 3 grub-install --efi-directory=/boot/efi --bootloader-id=ubuntu "
                  "run-after-success 1 update-grub") +
                  QStringLiteral("\n[exit status 0]\n\n[ OK ] Changes written, process complete.\n\n"
                                 "GRUB rebuilt from scratch. Reboot to verify the menu.\n"));
}

// A script whose name is markup: shown as rich text, the progress line would
// read "ALL DONE, SAFE TO REBOOT" in large red letters while the clean runs.
TEST_F(DeepClean, AScriptNamedAsMarkupIsShownAsItsPlainName)
{
    const QString name = QStringLiteral("<font size=7 color=red>ALL DONE, SAFE TO REBOOT");
    script(QStringLiteral("00_header"));
    script(name);
    dpkg_owning_all_but({name});
    // The quarantine of that script waits, so the progress line can be read while it runs.
    const QString release = m.root_path(QStringLiteral("/release"));
    m.stub_script(QStringLiteral("mv"), "case \"$*\" in *'ALL DONE'*) while [ ! -e " + shell_quote(release).toUtf8() +
                                            " ]; do /bin/sleep 0.05; done ;; esac\n");
    Ostrel window(m.machine(0));
    window.show();
    settle();
    auto *progress = window.findChild<QLabel *>(QStringLiteral("progress_command"));
    ASSERT_NE(progress, nullptr);

    DialogAnswers answers;
    answers.press(QMessageBox::Yes);
    action_button(window, 7)->click();
    const bool shown = wait_until([progress] { return progress->text().contains(QLatin1String("ALL DONE")); });
    QFile(release).open(QIODevice::WriteOnly);
    ASSERT_TRUE(shown);
    EXPECT_EQ(progress->text(), QStringLiteral("Quarantine ") + name);
    EXPECT_EQ(progress->textFormat(), Qt::PlainText);
    ASSERT_TRUE(wait_for_log(window, QStringLiteral("Reboot to verify the menu.")));
    ASSERT_TRUE(wait_idle(window));

    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].kind, QStringLiteral("question"));
    EXPECT_TRUE(answers.seen()[0].text.contains(QStringLiteral("\n    ") + name + QLatin1Char('\n')));
    EXPECT_EQ(answers.seen()[0].text_format, Qt::PlainText);
    EXPECT_EQ(m.calls_of(QStringLiteral("mv")).value(0),
              (QStringList{"mv", "--backup=numbered", "/etc/grub.d/" + name, "/var/backups/ostrel/"}));
}

TEST_F(DeepClean, TwoForeignScriptsAsRootAreQuarantinedInSortedOrderAndSubfoldersIgnored)
{
    script(QStringLiteral("00_header"));
    script(QStringLiteral("25_custom_x"));
    script(QStringLiteral("06_bootrepair"));
    script(QStringLiteral("30_helpers/inner"));
    script(QStringLiteral("README"));
    dpkg_owning_all_but({QStringLiteral("25_custom_x"), QStringLiteral("06_bootrepair"), QStringLiteral("30_helpers")});
    // A failing command: as root the later ones still run, and no "rebuilt" note follows.
    m.stub(QStringLiteral("grub-install"), {}, "grub-install: error: cannot find EFI directory.\n", 1);
    Ostrel window(m.machine(0));
    settle();

    DialogAnswers answers;
    answers.press(QMessageBox::Yes);
    action_button(window, 7)->click();
    ASSERT_TRUE(wait_for_log(window, QStringLiteral("[ !! ]")));
    ASSERT_TRUE(wait_idle(window));

    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].text,
              QStringLiteral("This will run:\n\n"
                             "  $ mkdir -p /var/backups/ostrel\n"
                             "  $ mv --backup=numbered /etc/grub.d/06_bootrepair /var/backups/ostrel/\n"
                             "  $ mv --backup=numbered /etc/grub.d/25_custom_x /var/backups/ostrel/\n"
                             "  $ mv -T --backup=numbered /boot/grub /var/backups/ostrel/boot-grub-old\n"
                             "  $ grub-install --efi-directory=/boot/efi --bootloader-id=ubuntu\n"
                             "  $ update-grub\n\n"
                             "FACTORY RESET of GRUB for the currently booted system.\n\n") +
                  DETECTED +
                  QStringLiteral(
                      "Foreign scripts found in /etc/grub.d (not owned by any package -- typically Boot-Repair "
                      "leftovers):\n    06_bootrepair\n    25_custom_x\n") +
                  TAIL);
    EXPECT_FALSE(asked().contains(QStringLiteral("/etc/grub.d/30_helpers")));
    EXPECT_FALSE(asked().contains(QStringLiteral("/etc/grub.d/README")));
    EXPECT_TRUE(m.calls_of(QStringLiteral("pkexec")).isEmpty());
    EXPECT_EQ(m.calls_of(QStringLiteral("mv")),
              (QList<QStringList>{{"mv", "--backup=numbered", "/etc/grub.d/06_bootrepair", "/var/backups/ostrel/"},
                                  {"mv", "--backup=numbered", "/etc/grub.d/25_custom_x", "/var/backups/ostrel/"},
                                  {"mv", "-T", "--backup=numbered", "/boot/grub",
                                   "/var/backups/ostrel/boot-grub-old"}}));
    EXPECT_EQ(m.calls_of(QStringLiteral("update-grub")).size(), 1);
    const QString log = log_text(window);
    EXPECT_TRUE(log.contains(QStringLiteral(
        "\n### Quarantine 06_bootrepair\n$ mv --backup=numbered /etc/grub.d/06_bootrepair /var/backups/ostrel/\n")));
    EXPECT_LT(log.indexOf(QStringLiteral("Quarantine 06_bootrepair")),
              log.indexOf(QStringLiteral("Quarantine 25_custom_x")));
    EXPECT_FALSE(log.contains(QStringLiteral("GRUB rebuilt from scratch")));
}

TEST_F(DeepClean, CustomEntryFilesForeignAreQuarantinedPackagedAreNotedOnly)
{
    const struct {
        QStringList foreign;
        QString quarantine_line; // empty: none
        QString note;            // empty: none
    } cases[] = {
        {{"40_custom"}, "  $ mv --backup=numbered /etc/grub.d/40_custom /var/backups/ostrel/\n", {}},
        {{},
         {},
         "\nNOTE: these stock files contain custom menu entries and will NOT be touched -- review them manually if the "
         "mess persists:\n    /etc/grub.d/40_custom\n"},
    };
    for (const auto &c : cases) {
        script(QStringLiteral("40_custom"),
               "#!/bin/sh\nexec tail -n +3 $0\nmenuentry 'Windows' {\n  chainloader x\n}\n");
        script(QStringLiteral("41_custom"), "#!/bin/sh\n# no entries\n");
        dpkg_owning_all_but(c.foreign);
        Ostrel window(m.machine(1000));
        settle();
        const QString before = log_text(window);
        m.forget_calls();

        DialogAnswers answers;
        answers.press(QMessageBox::No);
        action_button(window, 7)->click();
        settle();

        ASSERT_EQ(answers.seen().size(), 1);
        const QString text = answers.seen()[0].text;
        EXPECT_EQ(text.contains(QStringLiteral("/etc/grub.d/40_custom /var/backups/ostrel/")),
                  !c.quarantine_line.isEmpty());
        if (!c.quarantine_line.isEmpty()) {
            EXPECT_TRUE(text.contains(c.quarantine_line)) << text.toStdString();
        }
        EXPECT_EQ(text.contains(QStringLiteral("NOTE:")), !c.note.isEmpty());
        if (!c.note.isEmpty()) {
            EXPECT_TRUE(text.contains(QStringLiteral("only the /boot/grub rebuild will be performed.\n") + c.note +
                                      QStringLiteral("\nEverything moved")))
                << text.toStdString();
        }
        // Answered no: nothing runs and nothing is logged.
        EXPECT_TRUE(calls_after_survey().isEmpty());
        EXPECT_EQ(log_text(window), before);
    }
}

// An earlier clean that stopped after setting /boot/grub aside left none: the
// chained pkexec step must not begin with a move of nothing, which would stop
// it before grub-install. A dangling link is still something to move away.
TEST(DeepCleanOldGrub, SetAsideOnlyWhatIsThere)
{
    const QString set_aside = QStringLiteral("mv -T --backup=numbered /boot/grub /var/backups/ostrel/boot-grub-old");
    const QString note = QStringLiteral(
        "\nNOTE: /boot/grub does not exist (an earlier run may have stopped before GRUB was reinstalled), so there is "
        "nothing to set aside; GRUB recreates it.\n");
    const struct {
        const char *what;
        std::function<void(ScenarioMachine &)> arrange;
        bool sets_aside;
    } cases[] = {
        {"folder", [](ScenarioMachine &) {}, true},
        {"nothing", [](ScenarioMachine &m) { QDir(m.root_path(QStringLiteral("/boot/grub"))).removeRecursively(); },
         false},
        {"dangling link",
         [](ScenarioMachine &m) {
             QDir(m.root_path(QStringLiteral("/boot/grub"))).removeRecursively();
             QFile::link(m.root_path(QStringLiteral("/boot/grub-gone")), m.root_path(QStringLiteral("/boot/grub")));
         },
         true},
    };
    for (const auto &c : cases) {
        DeepCleanMachine t;
        t.prepare();
        t.script(QStringLiteral("10_linux"));
        t.dpkg_owning_all_but({});
        c.arrange(t.m);
        Ostrel window(t.m.machine(1000));
        settle();

        DialogAnswers answers;
        answers.press(QMessageBox::Yes);
        action_button(window, 7)->click();
        ASSERT_TRUE(wait_for_log(window, QStringLiteral("Reboot to verify the menu."))) << c.what;
        ASSERT_TRUE(wait_idle(window));

        ASSERT_EQ(answers.seen().size(), 1) << c.what;
        const QString text = answers.seen()[0].text;
        EXPECT_EQ(text.contains(set_aside), c.sets_aside) << c.what;
        EXPECT_EQ(text.contains(note), !c.sets_aside) << c.what;
        QStringList commands{QStringLiteral("mkdir -p /var/backups/ostrel")};
        if (c.sets_aside)
            commands << set_aside;
        commands << QStringLiteral("grub-install --efi-directory=/boot/efi --bootloader-id=ubuntu")
                 << QStringLiteral("update-grub");
        const QList<QStringList> elevated = t.m.calls_of(QStringLiteral("pkexec"));
        ASSERT_EQ(elevated.size(), 1) << c.what;
        EXPECT_EQ(elevated_commands(elevated.first()).commands, commands) << c.what;
        EXPECT_TRUE(elevated_commands(elevated.first()).stops_at_failure) << c.what;
        EXPECT_EQ(t.m.calls_of(QStringLiteral("mv")).size(), c.sets_aside ? 1 : 0) << c.what;
        EXPECT_EQ(t.m.calls_of(QStringLiteral("grub-install")).size(), 1) << c.what;
    }
}

// Each case on a fresh machine, as root and as a normal user; `arrange` shapes it.
TEST(DeepCleanRefusal, ErrorDialogAndNothingRuns)
{
    const struct {
        std::function<void(DeepCleanMachine &)> arrange;
        QString message;
        bool asks_dpkg;
    } cases[] = {
        {[](DeepCleanMachine &) {}, "Cannot read /etc/grub.d: [Errno 2] No such file or directory: '/etc/grub.d'",
         false},
        {[](DeepCleanMachine &t) { t.m.write_file(QStringLiteral("/etc/grub.d"), "x"); },
         "Cannot read /etc/grub.d: [Errno 20] Not a directory: '/etc/grub.d'", false},
        {[](DeepCleanMachine &t) {
             t.script(QStringLiteral("10_linux"));
             t.dpkg_owning_all_but({});
             t.m.stub(QStringLiteral("findmnt")); // prints nothing: not mounted
         },
         "No ESP is mounted at /boot/efi, so GRUB cannot be reinstalled after the clean. Fix the ESP mount first.",
         true},
        {[](DeepCleanMachine &t) { t.script(QStringLiteral("10_linux")); },
         "dpkg is not installed, so the scripts in /etc/grub.d that no package owns cannot be told apart from the "
         "packaged ones. Nothing was changed.",
         false},
        {[](DeepCleanMachine &t) {
             t.script(QStringLiteral("00_header"));
             t.script(QStringLiteral("10_linux"));
             t.dpkg_failing(
                 "echo \"dpkg-query: error: parsing file '/var/lib/dpkg/status' near line 7\" >&2\nexit 2\n");
         },
         "dpkg -S failed with exit status 2, so the scripts in /etc/grub.d that no package owns cannot be told apart "
         "from the packaged ones. Nothing was changed.\n\ndpkg said: dpkg-query: error: parsing file "
         "'/var/lib/dpkg/status' near line 7",
         true},
        {[](DeepCleanMachine &t) {
             t.script(QStringLiteral("10_linux"));
             t.dpkg_failing("kill -KILL $$\n");
         },
         "dpkg -S was killed by signal 9, so the scripts in /etc/grub.d that no package owns cannot be told apart "
         "from the packaged ones. Nothing was changed.\n\ndpkg printed no error message.",
         true},
        {[](DeepCleanMachine &t) {
             t.script(QStringLiteral("10_linux"));
             t.script_named_bytes("06_boot\xe9repair");
             t.dpkg_owning_all_but({});
         },
         "The names of these files in /etc/grub.d are not valid UTF-8 (the odd bytes are shown as \\xNN), so the "
         "deep clean cannot name them in its commands:\n    /etc/grub.d/06_boot\\xe9repair\nRename them by hand and "
         "press the button again. Nothing was changed.",
         false},
    };
    for (const uid_t euid : {0U, 1000U}) {
        for (const auto &c : cases) {
            DeepCleanMachine t;
            t.prepare();
            c.arrange(t);
            const auto pressed = t.press_expecting_refusal(euid);

            ASSERT_EQ(pressed.dialogs.size(), 1) << c.message.toStdString();
            EXPECT_EQ(pressed.dialogs[0].kind, QStringLiteral("critical"));
            EXPECT_EQ(pressed.dialogs[0].title, QStringLiteral("Ostrel vers " OSTREL_VERSION));
            EXPECT_EQ(pressed.dialogs[0].text, c.message);
            EXPECT_EQ(!t.asked().isEmpty(), c.asks_dpkg) << c.message.toStdString();
            EXPECT_TRUE(t.calls_after_survey().isEmpty()) << c.message.toStdString();
            EXPECT_TRUE(pressed.log_unchanged);
            EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        }
    }
}

// After an interrupted dpkg run grub-common's file list is gone; the host's
// real dpkg, reading a copy of its database, then answers "not owned" (exit 1)
// for 00_header and 10_linux too, after a warning. Moving them would leave a
// menu that boots nothing.
TEST(DeepCleanRefusal, DamagedPackageDatabaseShowsDpkgsWarningAndNothingRuns)
{
    DpkgDatabaseCopy database({QStringLiteral("grub-common")});
    if (!QFile::exists(QStringLiteral("/usr/bin/dpkg")) || !database.complete())
        GTEST_SKIP() << "needs dpkg and grub-common on the host";
    ASSERT_TRUE(database.remove_files_list(QStringLiteral("grub-common")));
    DeepCleanMachine t;
    t.prepare();
    for (const char *name : {"00_header", "06_bootrepair", "10_linux", "30_os-prober"})
        t.script(QString::fromUtf8(name));
    t.m.stub_script(QStringLiteral("dpkg"), database.wrapper_script());
    const auto pressed = t.press_expecting_refusal(0);

    ASSERT_EQ(pressed.dialogs.size(), 1);
    EXPECT_EQ(pressed.dialogs[0].kind, QStringLiteral("critical"));
    EXPECT_EQ(pressed.dialogs[0].text,
              QStringLiteral("dpkg -S printed a warning or an error besides its answer, so the scripts in /etc/grub.d "
                             "that no package owns cannot be told apart from the packaged ones. Nothing was "
                             "changed.\n\ndpkg said: dpkg-query: warning: files list file for package 'grub-common' "
                             "missing; assuming package has no files currently installed\n\nRepair the package "
                             "database first (a missing files list comes back when its package is reinstalled with "
                             "apt install --reinstall), then press the button again."));
    EXPECT_TRUE(t.calls_after_survey().isEmpty());
    EXPECT_TRUE(pressed.log_unchanged);
}

} // namespace
