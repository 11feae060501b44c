// The longest pause of the UI thread while each action runs on a scenario
// machine (stub tools that answer at once), against the longest pause of the
// same event loop while idle, measured in the same run. Every dialog is
// answered as soon as it shows, with Yes (or a boot order), so each action
// runs to its end. Prints one line per action: "action=N stall_ms=... ratio=...".
#include <algorithm>
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "app/main_window.h"
#include "exec/chain_protocol.h"

namespace {

void write_tool(const QString &dir, const QString &name, const QByteArray &body)
{
    QFile file(dir + QLatin1Char('/') + name);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n" + body);
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A USB system with its own ESP (button 5 installs, button 8 refuses) and a
// foreign script among the packaged ones (button 7 quarantines it).
void build_machine(const QString &root, const QString &bin)
{
    QDir().mkpath(bin);
    for (const char *dir : {"/sys/firmware/efi", "/etc/grub.d", "/boot/grub", "/boot/efi"})
        QDir().mkpath(root + QLatin1String(dir));
    QDir().mkpath(root + QFileInfo(CHAIN_PROGRAM_PATH).path());
    QFile::link(QStringLiteral(OSTREL_CHAIN_PROGRAM), root + CHAIN_PROGRAM_PATH);
    for (const char *script : {"00_header", "10_linux", "30_os-prober", "06_bootrepair"}) {
        QFile file(root + QStringLiteral("/etc/grub.d/") + QLatin1String(script));
        file.open(QIODevice::WriteOnly);
    }
    write_tool(bin, QStringLiteral("findmnt"),
               "case \"$*\" in\n"
               "  '-n -o TARGET /boot/efi') echo /boot/efi ;;\n"
               "  '-n -v -o SOURCE /') echo /dev/sdb2 ;;\n"
               "  '-n -v -o SOURCE /boot/efi') echo /dev/sdb1 ;;\n"
               "esac\n");
    // The partition asked about, on the USB disk sdb.
    write_tool(bin, QStringLiteral("lsblk"),
               "case \"$*\" in\n"
               "  *SUBSYSTEMS*) printf '{\"blockdevices\": [{\"path\": \"%s\", \"type\": \"part\"}, "
               "{\"path\": \"/dev/sdb\", \"type\": \"disk\", \"tran\": \"usb\"}]}' \"$5\" ;;\n"
               "  *FSTYPE,UUID*) printf '{\"blockdevices\": [{\"path\": \"/dev/sdb1\", \"type\": \"part\", "
               "\"fstype\": \"vfat\", \"uuid\": \"5A3C-19EF\"}]}' ;;\n"
               "esac\n");
    write_tool(bin, QStringLiteral("efibootmgr"),
               "printf 'BootCurrent: 0001\\nBootOrder: 0000,0001\\nBoot0000* Windows Boot Manager\\n"
               "Boot0001* ubuntu\\n'\n");
    write_tool(bin, QStringLiteral("dpkg"), "for p in \"$@\"; do case $p in *06_bootrepair) exit 1 ;; esac; done\n");
    for (const char *tool :
         {"grub-install", "update-grub", "mkdir", "mv", "cp", "sed", "mount", "umount", "ls", "grep"})
        write_tool(bin, QLatin1String(tool), "exit 0\n");
}

// Answers whatever modal dialog is open.
void answer_dialogs()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible())
        return;
    if (auto *input = qobject_cast<QInputDialog *>(modal)) {
        input->setTextValue(QStringLiteral("0001,0000"));
        input->accept();
    } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        QAbstractButton *button = box->defaultButton() ? box->defaultButton() : box->buttons().value(0);
        if (button != nullptr)
            button->click();
    }
}

class StallMeter {
public:
    StallMeter()
    {
        ticker_.setInterval(1);
        QObject::connect(&ticker_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, since_.restart());
            answer_dialogs();
        });
    }
    void start()
    {
        longest_ = 0;
        since_.start();
        ticker_.start();
    }
    qint64 stop()
    {
        ticker_.stop();
        return std::max(longest_, since_.elapsed());
    }

private:
    QTimer ticker_;
    QElapsedTimer since_;
    qint64 longest_ = 0;
};

void run_events_for(qint64 ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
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
    machine.euid = [] { return uid_t(0); };
    machine.root = dir.path() + QStringLiteral("/root");
    Ostrel window(machine);
    window.show();
    run_events_for(300);

    StallMeter meter;
    qint64 idle = 0;
    for (int run = 0; run < runs; ++run) {
        meter.start();
        run_events_for(300);
        idle = std::max(idle, meter.stop());
    }
    std::printf("idle stall_ms=%lld\n", static_cast<long long>(idle));
    for (int number = 1; number <= 8; ++number) {
        qint64 worst = 0;
        for (int run = 0; run < runs; ++run) {
            meter.start();
            window.buttons().at(number - 1)->click();
            QElapsedTimer clock;
            clock.start();
            // Until the action and any sequence it started have ended.
            do
                run_events_for(20);
            while ((window.runner().busy() || QApplication::activeModalWidget() != nullptr) &&
                   clock.elapsed() < 30'000);
            run_events_for(50);
            worst = std::max(worst, meter.stop());
        }
        std::printf("action=%d stall_ms=%lld ratio_to_idle=%.1f\n", number, static_cast<long long>(worst),
                    static_cast<double>(worst) / static_cast<double>(std::max<qint64>(idle, 1)));
    }
    return 0;
}
