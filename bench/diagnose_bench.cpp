// Diagnose with its summary against the same five commands alone, on a
// scenario machine whose stub tools answer at once with output captured in a
// UEFI virtual machine; both measured in the same run, alternately, from the
// click (or the call) until the buttons are back. Prints
// "commands_ms=... diagnose_ms=... ratio=...": what the summary's own queries
// and file reads add to the button.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "actions/inspections_plan.h"
#include "app/main_window.h"

namespace {

const QString FIXTURES = QStringLiteral(OSTREL_SOURCE_DIR "/tests/fixtures/diagnose/healthy-internal/");

void write_file(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
}

void write_tool(const QString &dir, const QString &name, const QByteArray &body)
{
    write_file(dir + QLatin1Char('/') + name, "#!/bin/sh\n" + body);
    QFile(dir + QLatin1Char('/') + name)
        .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The captured internal machine: its tools print what the real ones printed there.
void build_machine(const QString &root, const QString &bin)
{
    const QByteArray fixtures = QFile::encodeName(FIXTURES);
    QDir().mkpath(root + QStringLiteral("/sys/firmware/efi"));
    write_file(root + QStringLiteral("/boot/efi/EFI/ubuntu/grubx64.efi"), {});
    write_file(root + QStringLiteral("/boot/grub/x86_64-efi/zstd.mod"), {});
    write_file(root + QStringLiteral("/boot/grub/grub.cfg"), "menuentry 'Linux Mint' {\n");
    for (const char *script : {"00_header", "10_linux", "30_os-prober", "40_custom", "41_custom"})
        write_file(root + QStringLiteral("/etc/grub.d/") + QLatin1String(script), "#!/bin/sh\n");
    write_tool(bin, QStringLiteral("lsblk"),
               "case \"$1 $2\" in '-J -s') cat '" + fixtures + "ancestry-root.json' ;; -J*) cat '" + fixtures +
                   "lsblk.json' ;; *) echo 'sda 64G' ;; esac\n");
    write_tool(bin, QStringLiteral("findmnt"),
               "case \"$1\" in -J) cat '" + fixtures + "findmnt.json' ;; *) echo '/ /dev/sda2 ext4 rw' ;; esac\n");
    write_tool(bin, QStringLiteral("efibootmgr"), "cat '" + fixtures + "efibootmgr-v.txt'\n");
    write_tool(bin, QStringLiteral("ls"), "echo 'drwx------ 3 root root 4096 Jan  1 00:00 ubuntu'\n");
    write_tool(bin, QStringLiteral("dpkg"), "for p in \"$@\"; do echo \"grub-common: $p\"; done\n");
}

// Until the sequence has ended and every posted line reached the window.
qint64 until_idle(Ostrel &window, QElapsedTimer &clock)
{
    while (window.runner().busy() && clock.elapsed() < 60'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 elapsed = clock.elapsed();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return elapsed;
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString bin = dir.path() + QStringLiteral("/bin");
    build_machine(dir.path() + QStringLiteral("/root"), bin);
    qputenv("PATH", QFile::encodeName(bin) + ":/usr/bin:/bin");

    Machine machine;
    machine.euid = [] { return uid_t(1000); };
    machine.root = dir.path() + QStringLiteral("/root");
    Ostrel window(machine);
    QCoreApplication::processEvents();

    QList<qint64> commands;
    QList<qint64> diagnose;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        window.runner().run_sequence(diagnose_sequence());
        commands.append(until_idle(window, clock));
        clock.restart();
        window.buttons().at(0)->click();
        diagnose.append(until_idle(window, clock));
    }
    const qint64 alone = median(commands);
    const qint64 with_summary = median(diagnose);
    std::printf("commands_ms=%lld diagnose_ms=%lld ratio=%.2f\n", static_cast<long long>(alone),
                static_cast<long long>(with_summary),
                static_cast<double>(with_summary) / static_cast<double>(std::max<qint64>(alone, 1)));
    return 0;
}
