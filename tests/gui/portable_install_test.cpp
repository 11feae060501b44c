#include <gtest/gtest.h>

#include <functional>

#include <QFile>
#include <QPushButton>

#include "actions/grub_answers_step.h"
#include "actions/portable_install_plan.h"
#include "app/close_request.h"
#include "exec/shell_quote.h"
#include "probe/block_device_list.h"
#include "support/block_devices.h"
#include "support/confirmed_commands.h"
#include "support/fixture_file.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

const QString SED_EXPRESSION = QStringLiteral("s|^[^#[:space:]]+([[:space:]]+/boot/efi[[:space:]])|UUID=5A3C-19EF\\1|");
const QStringList SED_VECTOR{"sed", "-i", "-E", SED_EXPRESSION, "/etc/fstab"};
const QList<QStringList> SWITCH_COMMANDS{{"cp", "--backup=numbered", "/etc/fstab", "/etc/fstab.ostrel.bak"},
                                         SED_VECTOR,
                                         {"umount", "/boot/efi"},
                                         {"mount", "/boot/efi"},
                                         {"findmnt", "/boot/efi"}};
const QString FINDMNT_TABLE = QStringLiteral("TARGET    SOURCE    FSTYPE OPTIONS\n/boot/efi /dev/sdb1 vfat   rw\n");
const QString OK_NOTICE = QStringLiteral("\n[ OK ] Changes written, process complete.\n\n");
const QString ERROR_NOTICE =
    QStringLiteral("\n[ !! ] Finished, but with errors -- review the log above before rebooting.\n\n");
const QString SWITCHED_NOTE =
    QStringLiteral("ESP switched to the external drive. Press button 5 again to install the portable loader.\n");

const QString USB_ESP_BY_ID = QStringLiteral("/dev/disk/by-id/usb-Generic-_SD_MMC_20120501030900000-0:0-part1");
// Functions, not constants: they read constants of the program, which other
// files initialise.
QString ubuntu_answers()
{
    return QString::fromUtf8(tool_output_fixture(QStringLiteral("debconf/ubuntu2204-debconf-show.txt")));
}
// What the answers' step sets there, and what it prints.
const QByteArray UBUNTU_SELECTIONS = "grub-efi-amd64 grub2/update_nvram boolean false\n"
                                     "grub-efi-amd64 grub2/no_efi_extra_removable boolean false\n"
                                     "grub-efi-amd64 grub-efi/install_devices multiselect "
                                     "/dev/disk/by-id/usb-Generic-_SD_MMC_20120501030900000-0:0-part1\n";
QString answers_output()
{
    return QStringLiteral("Answers of grub-efi-amd64 before the change:\n") + ubuntu_answers() +
           QStringLiteral("Setting:\n") + QString::fromUtf8(UBUNTU_SELECTIONS);
}
QString answers_command()
{
    return render_argv(grub_answers_step(USB_ESP_BY_ID).argv);
}
const QList<QStringList> ANSWERS_CALLS{{"debconf-show", "grub-efi-amd64"}, {"debconf-set-selections"}};

QByteArray fixture(const char *name)
{
    return QByteArray(OSTREL_SOURCE_DIR "/tests/fixtures/efibootmgr/") + name;
}

// Runs as root (euid 0) or as a normal user whose pkexec runs the command it
// is given, as the real one does after authentication.
struct PortableInstall : ::testing::TestWithParam<uid_t> {
    ScenarioMachine m;
    bool as_root() const { return GetParam() == 0; }

    void SetUp() override
    {
        m.link_real(QStringLiteral("sh"));
        m.make_dir(QStringLiteral("/sys/firmware/efi"));
        if (!as_root())
            m.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
        for (const char *tool : {"cp", "sed", "umount", "update-grub"})
            m.stub(QString::fromLatin1(tool));
        m.stub(QStringLiteral("grub-install"), "Installation finished. No error reported.\n");
        // The GRUB package asks Ubuntu's questions, as on Mint; debconf-set-selections keeps what it is given.
        m.link_real(QStringLiteral("grep"));
        m.stub(QStringLiteral("debconf-show"), ubuntu_answers().toUtf8());
        selections_exit(0);
        // The USB drive's ESP and the name udev gives it (a USB card reader's; its
        // source is in tests/fixtures/debconf/README).
        m.write_file(QStringLiteral("/dev/sdb1"), {});
        m.make_dir(QStringLiteral("/dev/disk/by-id"));
        QFile::link(QStringLiteral("../../sdb1"), m.root_path(USB_ESP_BY_ID));
        // `mount /boot/efi` is what moves /boot/efi to the external drive's ESP.
        m.stub_script(QStringLiteral("mount"), ": > " + shell_quote(m.root_path("/esp-switched")).toUtf8() + "\n");
        efibootmgr(fixture("windows_and_mint.txt"));
        m.use();
    }

    // debconf-set-selections keeps what it reads in /selections and exits with `status`.
    void selections_exit(int status)
    {
        m.stub_script(QStringLiteral("debconf-set-selections"),
                      "/bin/cat > " + shell_quote(m.root_path(QStringLiteral("/selections"))).toUtf8() + "\nexit " +
                          QByteArray::number(status) + "\n");
    }

    QByteArray selections() const
    {
        QFile file(m.root_path(QStringLiteral("/selections")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The listing comes from `listing`; `-o` echoes the order it set and exits with `set_status`.
    void efibootmgr(const QByteArray &listing, int set_status = 0)
    {
        m.stub_script(QStringLiteral("efibootmgr"), "if [ $# -eq 0 ]; then /bin/cat " + listing +
                                                        "; exit 0; fi\n"
                                                        "printf 'BootCurrent: 0001\\nBootOrder: %s\\n' \"$2\"\nexit " +
                                                        QByteArray::number(set_status) + "\n");
    }

    // Mount table: "/" from `root_dev`; "/boot/efi" from `esp_dev` (empty: not
    // mounted), or from `switched_dev` once the mount stub has run.
    void mounts(const QString &root_dev, const QString &esp_dev,
                const QString &switched_dev = QStringLiteral("/dev/sdb1"))
    {
        const QByteArray mark = shell_quote(m.root_path("/esp-switched")).toUtf8();
        const QByteArray esp = shell_quote(esp_dev).toUtf8();
        const QByteArray switched = shell_quote(switched_dev).toUtf8();
        m.stub_script(QStringLiteral("findmnt"),
                      "esp=" + esp + "\nif [ -e " + mark + " ]; then esp=" + switched +
                          "; fi\n"
                          "case \"$*\" in\n"
                          "  '-n -o TARGET /boot/efi') [ -n \"$esp\" ] && echo /boot/efi ;;\n"
                          "  '-n -v -o SOURCE /') echo " +
                          shell_quote(root_dev).toUtf8() +
                          " ;;\n"
                          "  '-n -v -o SOURCE /boot/efi') [ -n \"$esp\" ] && echo \"$esp\" ;;\n"
                          "  '/boot/efi') printf '%s' " +
                          shell_quote(FINDMNT_TABLE).toUtf8() +
                          " ;;\n"
                          "esac\nexit 0\n");
    }

    // A partition, the kernel name of its disk and the disk's transport ("" when lsblk prints none).
    void partition(const QString &dev, const QString &disk, const QString &tran)
    {
        answer_partition(m, dev, QStringLiteral("/dev/") + disk, tran);
    }

    // The disk's partitions, one "path fstype uuid" a line.
    void disk_listing(const QString &disk, const QString &listing)
    {
        answer_disk_listing(m, QStringLiteral("/dev/") + disk, listing);
    }

    // The booted-from-USB machine whose /boot/efi is on the internal SATA disk,
    // with two FAT partitions on the USB disk.
    void usb_system_with_internal_esp()
    {
        mounts(QStringLiteral("/dev/sdb2"), QStringLiteral("/dev/sda1"));
        partition(QStringLiteral("/dev/sdb2"), QStringLiteral("sdb"), QStringLiteral("usb"));
        partition(QStringLiteral("/dev/sdb1"), QStringLiteral("sdb"), QStringLiteral("usb"));
        partition(QStringLiteral("/dev/sda1"), QStringLiteral("sda"), QStringLiteral("sata"));
        disk_listing(QStringLiteral("sdb"), "/dev/sdb\n/dev/sdb1 vfat   5A3C-19EF\n"
                                            "/dev/sdb2 ext4   0b6c2f6e-3c1d-4f4a-9a53-6c1f2e3d4b5a\n"
                                            "/dev/sdb3 vfat   7B21-0C44\n");
    }

    // Every call but the read-only probes of findmnt and lsblk.
    QList<QStringList> changing_calls() const
    {
        QList<QStringList> calls;
        for (const QStringList &call : m.calls()) {
            if (call.first() == QLatin1String("lsblk") ||
                (call.first() == QLatin1String("findmnt") && call.value(1) == QLatin1String("-n")))
                continue;
            calls << call;
        }
        return calls;
    }

    // As root each step is its own command; otherwise the commands run through
    // one pkexec call of the chain runner.
    QList<QStringList> privileged(const QList<QStringList> &commands, const QList<QStringList> &steps) const
    {
        QList<QStringList> calls;
        if (!as_root())
            calls << chain_call(m, commands);
        return calls + steps;
    }
    // The `$ ` line of that pkexec call, as the log shows it.
    QString pkexec_line(const QList<QStringList> &commands) const
    {
        QStringList shown = chain_call(m, commands);
        shown[0] = PKEXEC_PROGRAM;
        return m.unrooted(render_argv(shown));
    }
};

// The restore of the boot order is listed with the install: it runs as root too.
// This machine's lsblk lists no block device when asked for all of them, so
// the install's confirmation says that BitLocker could not be checked.
const QString BITLOCKER_UNCHECKED = QStringLiteral(
    "BitLocker: whether a partition of this machine is encrypted with BitLocker could not be checked (lsblk listed "
    "no block device). If Windows uses BitLocker, this change to how the machine starts can make it ask for its "
    "recovery key at the next start: have the key at hand and suspend BitLocker in Windows first (\"Suspend "
    "protection\" in Windows' BitLocker settings).");

// The answers' step is listed with the install too, named in plain words, its
// script under "Show Details…" (install_dialog_details); it and its paragraph
// are pinned exactly in tests/unit/portable_install_plan_test.cpp.
QString install_dialog_text(const QString &esp_dev, const std::optional<QString> &esp_by_id = USB_ESP_BY_ID)
{
    return QStringLiteral(
               "This will run:\n\n  $ grub-install --efi-directory=/boot/efi --removable\n  $ update-grub\n  • ") +
           grub_answers_description() +
           QStringLiteral(" -- a script of Ostrel's own, shown exactly under \"Show Details…\""
                          "\n  $ efibootmgr -o 0001,0000,2001\n\nDetected setup:\n    Running system:  /dev/sdb2  "
                          "(usb)\n    ESP partition:   ") +
           esp_dev +
           QStringLiteral("  (usb)\nBoth should be on the external USB drive.\n\n"
                          "Installs GRUB to the fallback path EFI/BOOT/BOOTX64.EFI on that ESP, making the drive "
                          "self-contained: bootable from any UEFI machine's firmware boot menu (F12).\n\n"
                          "The internal drive's NVRAM boot priority will be automatically preserved so it still "
                          "boots on its own when the external drive is unplugged.\n\n") +
           grub_answers_explanation(esp_by_id) + QStringLiteral("\n\n") + BITLOCKER_UNCHECKED +
           QStringLiteral("\n\nProceed?");
}

QString install_dialog_details(const std::optional<QString> &esp_by_id = USB_ESP_BY_ID)
{
    return grub_answers_description() + QStringLiteral(":\n\n  $ ") + render_argv(grub_answers_step(esp_by_id).argv) +
           QLatin1Char('\n');
}

QList<QStringList> install_commands()
{
    return {{"grub-install", "--efi-directory=/boot/efi", "--removable"},
            {"update-grub"},
            grub_answers_step(USB_ESP_BY_ID).argv,
            {"efibootmgr", "-o", "0001,0000,2001"}};
}
const QString RESTORE_OK = QStringLiteral("[ OK ] Internal drive (Boot0001) restored to boot priority 1.\n"
                                          "Full boot order: 0001,0000,2001\n");

TEST_P(PortableInstall, SwitchesTheEspThenInstallsOnTheSecondPressAndRestoresTheBootOrder)
{
    usb_system_with_internal_esp();
    Ostrel window(m.machine(GetParam()));
    settle();

    // First press: /boot/efi is the internal drive's, so the fstab switch is offered.
    QString before = log_text(window);
    {
        DialogAnswers answers;
        answers.press(QMessageBox::Yes);
        action_button(window, 5)->click();
        ASSERT_TRUE(wait_for_log(window, SWITCHED_NOTE));
        ASSERT_TRUE(wait_idle(window));
        ASSERT_EQ(answers.seen().size(), 1);
        EXPECT_EQ(answers.seen()[0].kind, QStringLiteral("question"));
        EXPECT_EQ(answers.seen()[0].title, QStringLiteral("Fix ESP configuration?"));
        EXPECT_EQ(answers.seen()[0].text,
                  QStringLiteral(
                      "This will run:\n\n  $ cp --backup=numbered /etc/fstab /etc/fstab.ostrel.bak\n  $ sed -i -E '") +
                      SED_EXPRESSION +
                      QStringLiteral(
                          "' /etc/fstab\n  $ umount /boot/efi\n  $ mount /boot/efi\n  $ findmnt /boot/efi\n\n"
                          "This system is booted from a USB drive but mounts an INTERNAL drive's EFI "
                          "partition (/dev/sda1) at /boot/efi.\n\n"
                          "(Other FAT32 partitions also found: /dev/sdb3 -- using the first one.)\n\n"
                          "Ostrel can fix this by switching /boot/efi to the external drive's own EFI "
                          "partition:\n    /dev/sdb1  (UUID=5A3C-19EF)\n\n"
                          "Your current fstab will be backed up to /etc/fstab.ostrel.bak first.\n\nProceed?"));
    }
    EXPECT_EQ(changing_calls(), privileged(SWITCH_COMMANDS, SWITCH_COMMANDS));
    // Through pkexec the expression went through the chain's arguments intact.
    EXPECT_EQ(m.calls_of(QStringLiteral("sed")), QList<QStringList>{SED_VECTOR});
    const QString switch_log =
        as_root()
            ? QStringLiteral(
                  "\n### Back up fstab\n$ cp --backup=numbered /etc/fstab /etc/fstab.ostrel.bak\n[exit status 0]\n"
                  "\n### Point /boot/efi at the external ESP in fstab\n$ ") +
                  render_argv(SED_VECTOR) +
                  QStringLiteral(
                      "\n[exit status 0]\n\n### Unmount the internal ESP\n$ umount /boot/efi\n[exit status 0]\n"
                      "\n### Mount the external ESP\n$ mount /boot/efi\n[exit status 0]\n"
                      "\n### Verify the new mount\n$ findmnt /boot/efi\n") +
                  FINDMNT_TABLE + QStringLiteral("[exit status 0]\n")
            : QStringLiteral("\n### As root (pkexec): Back up fstab; Point /boot/efi at the external ESP in fstab; "
                             "Unmount the internal ESP; Mount the external ESP; Verify the new mount\n$ ") +
                  pkexec_line(SWITCH_COMMANDS) + QLatin1Char('\n') + FINDMNT_TABLE +
                  QStringLiteral("[exit status 0]\n");
    EXPECT_EQ(m.unrooted(log_text(window).mid(before.size())), switch_log + OK_NOTICE + SWITCHED_NOTE);

    // Second press: the ESP is now on the USB disk, so the install runs and the
    // internal entry goes back to the head of the boot order.
    m.forget_calls();
    before = log_text(window);
    {
        DialogAnswers answers;
        answers.press(QMessageBox::Yes);
        action_button(window, 5)->click();
        ASSERT_TRUE(wait_for_log(window, QStringLiteral("Full boot order:")));
        ASSERT_TRUE(wait_idle(window));
        ASSERT_EQ(answers.seen().size(), 1);
        EXPECT_EQ(answers.seen()[0].title, QStringLiteral("Install portable GRUB (--removable)"));
        EXPECT_EQ(answers.seen()[0].text, install_dialog_text(QStringLiteral("/dev/sdb1")));
        EXPECT_EQ(answers.seen()[0].details, install_dialog_details());
    }
    // The snapshot is a read-only query made before the dialog; the restore
    // runs as root with the install, in the same pkexec call.
    EXPECT_EQ(changing_calls(),
              QList<QStringList>{{"efibootmgr"}} +
                  privileged(install_commands(),
                             QList<QStringList>{{"grub-install", "--efi-directory=/boot/efi", "--removable"},
                                                {"update-grub"}} +
                                 ANSWERS_CALLS + QList<QStringList>{{"efibootmgr", "-o", "0001,0000,2001"}}));
    EXPECT_EQ(selections(), UBUNTU_SELECTIONS);
    const QString install_log =
        as_root()
            ? QStringLiteral("\n### grub-install --removable\n$ grub-install --efi-directory=/boot/efi --removable\n"
                             "Installation finished. No error reported.\n[exit status 0]\n"
                             "\n### update-grub\n$ update-grub\n[exit status 0]\n"
                             "\n### Keep the GRUB package's answers in the log, then set them for this USB drive\n$ ") +
                  answers_command() + QLatin1Char('\n') + answers_output() +
                  QStringLiteral("[exit status 0]\n"
                                 "\n### Restoring internal drive boot priority\n$ efibootmgr -o 0001,0000,2001\n"
                                 "BootCurrent: 0001\nBootOrder: 0001,0000,2001\n[exit status 0]\n")
            : QStringLiteral("\n### As root (pkexec): grub-install --removable; update-grub; Keep the GRUB package's "
                             "answers in the log, then set them for this USB drive; Restoring internal drive boot "
                             "priority\n$ ") +
                  pkexec_line(install_commands()) + QStringLiteral("\nInstallation finished. No error reported.\n") +
                  answers_output() + QStringLiteral("BootCurrent: 0001\nBootOrder: 0001,0000,2001\n[exit status 0]\n");
    EXPECT_EQ(m.unrooted(log_text(window).mid(before.size())),
              QStringLiteral("\nNVRAM snapshot: BootOrder=0000,0001,2001  ubuntu=Boot0001\n") + install_log +
                  OK_NOTICE + RESTORE_OK);
}

// A USB system whose ESP is already on its own disk goes straight to the install.
struct UsbSystem : PortableInstall {
    void SetUp() override
    {
        PortableInstall::SetUp();
        mounts(QStringLiteral("/dev/sdb2"), QStringLiteral("/dev/sdb1"));
        partition(QStringLiteral("/dev/sdb2"), QStringLiteral("sdb"), QStringLiteral("usb"));
        partition(QStringLiteral("/dev/sdb1"), QStringLiteral("sdb"), QStringLiteral("usb"));
    }

    // Presses button 5, answers the install dialog with yes and returns what was logged.
    QString install(Ostrel &window, const QString &last_line)
    {
        settle();
        const QString before = log_text(window);
        DialogAnswers answers;
        answers.press(QMessageBox::Yes);
        action_button(window, 5)->click();
        EXPECT_TRUE(wait_for_log(window, last_line));
        EXPECT_TRUE(wait_idle(window));
        EXPECT_EQ(answers.seen().size(), 1);
        return log_text(window).mid(before.size());
    }
};

TEST_P(UsbSystem, FailedInstallSkipsTheRestore)
{
    m.stub(QStringLiteral("grub-install"), {}, "grub-install: error: cannot find EFI directory.\n", 1);
    Ostrel window(m.machine(GetParam()));
    // Through pkexec the restore is part of the chain's header, and the one
    // failed status cannot say which command failed.
    const QString last = as_root() ? ERROR_NOTICE : ERROR_NOTICE + restore_unclear_text();
    const QString logged = install(window, last);
    EXPECT_TRUE(logged.endsWith(last)) << qPrintable(logged);
    // As root the log says that the restore was left out, and why.
    EXPECT_EQ(logged.contains(QStringLiteral("\n### Restoring internal drive boot priority\nNot run: this command is "
                                             "only safe after the ones before it, and one of them failed.\n")),
              as_root());
    EXPECT_TRUE(m.calls_of(QStringLiteral("efibootmgr")).contains(QStringList{"efibootmgr"}));
    EXPECT_EQ(m.calls_of(QStringLiteral("efibootmgr")).size(), 1);
    // As root a failing command does not stop the next; pkexec's chain stops.
    EXPECT_EQ(m.calls_of(QStringLiteral("update-grub")).size(), as_root() ? 1 : 0);
    // The answers are not set after a failed install either.
    EXPECT_TRUE(m.calls_of(QStringLiteral("debconf-set-selections")).isEmpty());
    EXPECT_EQ(logged.contains(QStringLiteral("\n### Keep the GRUB package's answers in the log, then set them for "
                                             "this USB drive\nNot run: this command is only safe after the ones "
                                             "before it, and one of them failed.\n")),
              as_root());
}

// Answers that cannot be set (debconf's files locked by a running package
// manager) leave the install's success standing and the restore running; the
// log tells it twice, in the step's output and after the success line.
TEST_P(UsbSystem, AnswersThatCannotBeSetAreReportedAndTheRestoreStillRuns)
{
    m.stub_script(QStringLiteral("debconf-set-selections"),
                  "echo 'debconf: DbDriver \"config\": /var/cache/debconf/config.dat is locked by another process: "
                  "Resource temporarily unavailable' >&2\nexit 1\n");
    Ostrel window(m.machine(GetParam()));
    const QString logged = install(window, QStringLiteral("Full boot order:"));
    EXPECT_TRUE(logged.contains(QStringLiteral("Setting the answers of grub-efi-amd64 failed: debconf-set-selections "
                                               "exited 1.\n")))
        << qPrintable(logged);
    EXPECT_TRUE(logged.endsWith(
        OK_NOTICE +
        QStringLiteral("The GRUB package's answers were not set (see above), so GRUB updates on this USB system may "
                       "still install to the internal ESP and write the firmware's boot entries. Press button 5 again "
                       "while no package manager runs (it holds the answers locked).\n") +
        RESTORE_OK))
        << qPrintable(logged);
    EXPECT_TRUE(m.calls_of(QStringLiteral("efibootmgr")).contains(QStringList{"efibootmgr", "-o", "0001,0000,2001"}));
}

TEST_P(UsbSystem, WithoutASnapshotWarnsInsteadOfRestoring)
{
    struct Case {
        const char *listing; // nullptr: efibootmgr is not installed
        const char *snapshot_line;
    };
    const Case cases[] = {
        {"no_boot_order.txt", "\nNVRAM snapshot: BootOrder=None  ubuntu=Boot0001\n"},
        {"empty_boot_order.txt", "\nNVRAM snapshot: BootOrder=  ubuntu=Boot0001\n"},
        {nullptr, "\nNVRAM snapshot: BootOrder=None  ubuntu=BootNone\n"},
    };
    const QString warning =
        QStringLiteral("Could not snapshot NVRAM before install -- verify boot order with button 6.\n");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.listing ? c.listing : "no efibootmgr");
        if (c.listing)
            efibootmgr(fixture(c.listing));
        else
            QFile::remove(m.bin_dir() + QStringLiteral("/efibootmgr"));
        m.forget_calls();
        Ostrel window(m.machine(GetParam()));
        const QString logged = install(window, warning);
        EXPECT_TRUE(logged.startsWith(QString::fromLatin1(c.snapshot_line))) << qPrintable(logged);
        EXPECT_TRUE(logged.endsWith(OK_NOTICE + warning)) << qPrintable(logged);
        EXPECT_EQ(m.calls_of(QStringLiteral("efibootmgr")),
                  c.listing ? QList<QStringList>{{"efibootmgr"}} : QList<QStringList>{});
        EXPECT_EQ(m.calls_of(QStringLiteral("pkexec")).size(), as_root() ? 0 : 1);
    }
}

// The USB drive's own "ubuntu" entry boots first and is listed last; the
// disks show it is not the internal Mint's, whose entry goes back first.
TEST_P(UsbSystem, RestoresTheInternalEntryNotTheUsbDrivesOwn)
{
    m.write_file(QStringLiteral("/listing"),
                 tool_output_fixture(QStringLiteral("efibootmgr/usb_drive_own_ubuntu_entry.txt")));
    efibootmgr(m.root_path(QStringLiteral("/listing")).toUtf8());
    m.answer(QStringLiteral("lsblk"), BLOCK_DEVICE_COLUMNS_ARGV.mid(1),
             tool_output_fixture(QStringLiteral("diagnose/usb-selfboot-current/lsblk.json")));
    Ostrel window(m.machine(GetParam()));
    const QString logged = install(window, QStringLiteral("Full boot order:"));
    EXPECT_TRUE(logged.startsWith(
        QStringLiteral("\nNVRAM snapshot: BootOrder=0006,0002,0001,0000,0003,0004,0005  ubuntu=Boot0001\n")))
        << qPrintable(logged);
    EXPECT_TRUE(m.calls_of(QStringLiteral("efibootmgr"))
                    .contains(QStringList{"efibootmgr", "-o", "0001,0006,0002,0000,0003,0004,0005"}));
}

TEST_P(UsbSystem, WithoutAnActiveUbuntuEntryWarnsAfterTheSuccessNotice)
{
    efibootmgr(fixture("no_ubuntu.txt"));
    Ostrel window(m.machine(GetParam()));
    const QString warning = QStringLiteral(
        "Could not identify internal ubuntu NVRAM entry -- boot order not adjusted. Use button 6 if needed.\n");
    const QString logged = install(window, warning);
    EXPECT_TRUE(logged.startsWith(QStringLiteral("\nNVRAM snapshot: BootOrder=0000,2001  ubuntu=BootNone\n")));
    EXPECT_TRUE(logged.endsWith(OK_NOTICE + warning)) << qPrintable(logged);
    EXPECT_EQ(m.calls_of(QStringLiteral("efibootmgr")), QList<QStringList>{{"efibootmgr"}});
}

TEST_P(UsbSystem, AFailedRestoreSendsTheUserToButtonSix)
{
    efibootmgr(fixture("windows_and_mint.txt"), 5);
    Ostrel window(m.machine(GetParam()));
    if (as_root()) {
        // Each command reports alone: the install succeeded, the restore did not.
        const QString failed = QStringLiteral("efibootmgr -o exited 5 -- check boot order manually with button 6.\n");
        const QString logged = install(window, failed);
        EXPECT_TRUE(logged.endsWith(QStringLiteral("\n### Restoring internal drive boot priority\n"
                                                   "$ efibootmgr -o 0001,0000,2001\n"
                                                   "BootCurrent: 0001\nBootOrder: 0001,0000,2001\n[exit status 5]\n") +
                                    OK_NOTICE + failed))
            << qPrintable(logged);
        return;
    }
    // Through pkexec the chain has one exit status: which command failed is only in the output above.
    const QString unclear = QStringLiteral(
        "A command failed (see above), so the boot order may not have been restored: the restore runs only after a "
        "successful install and menu rebuild. Check the boot order with button 6.\n");
    const QString logged = install(window, unclear);
    EXPECT_TRUE(logged.endsWith(QStringLiteral("[exit status 5]\n") + ERROR_NOTICE + unclear)) << qPrintable(logged);
}

TEST_P(UsbSystem, ARefusedPasswordIsToldApartFromAFailingCommand)
{
    if (as_root())
        GTEST_SKIP() << "no password is asked as root";
    struct Case {
        const char *name;
        QByteArray pkexec;
        QString last_line;
    };
    const QString unclear = QStringLiteral(
        "A command failed (see above), so the boot order may not have been restored: the restore runs only after a "
        "successful install and menu rebuild. Check the boot order with button 6.\n");
    const Case cases[] = {
        {"dismissed", "echo 'Error executing command as another user: Request dismissed' >&2; exit 126\n",
         QStringLiteral("The administrator password was not given (pkexec exited 126: the request was dismissed or "
                        "refused), so nothing ran and the boot order was not changed.\n")},
        {"not authorized", "echo 'Error executing command as another user: Not authorized' >&2; exit 127\n",
         QStringLiteral("The administrator password was not given (pkexec exited 127: the request was dismissed or "
                        "refused), so nothing ran and the boot order was not changed.\n")},
        // sh's own 127 for a command of the chain that is missing is not a refused password.
        {"command missing in the chain", "echo '/bin/sh: 1: update-grub: not found' >&2; exit 127\n", unclear},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m.stub_script(QStringLiteral("pkexec"), c.pkexec);
        Ostrel window(m.machine(GetParam()));
        const QString logged = install(window, c.last_line);
        EXPECT_TRUE(logged.endsWith(ERROR_NOTICE + c.last_line)) << qPrintable(logged);
        EXPECT_TRUE(m.calls_of(QStringLiteral("grub-install")).isEmpty());
    }
}

TEST_P(UsbSystem, EfibootmgrGoneByTheTimeOfTheRestoreIsReported)
{
    // The tool disappears while the install runs, after the snapshot.
    m.stub_script(QStringLiteral("grub-install"),
                  "/bin/rm -f " + shell_quote(m.bin_dir() + QStringLiteral("/efibootmgr")).toUtf8() + "\n");
    Ostrel window(m.machine(GetParam()));
    if (as_root()) {
        const QString line = QStringLiteral("efibootmgr not found.\n");
        const QString logged = install(window, line);
        EXPECT_TRUE(logged.endsWith(QStringLiteral("\n### Restoring internal drive boot priority\n"
                                                   "$ efibootmgr -o 0001,0000,2001\nCommand not found: efibootmgr\n") +
                                    OK_NOTICE + line))
            << qPrintable(logged);
        return;
    }
    const QString logged = install(window, QStringLiteral("Check the boot order with button 6.\n"));
    EXPECT_TRUE(logged.contains(QStringLiteral("efibootmgr: not found")));
    EXPECT_TRUE(logged.contains(ERROR_NOTICE));
}

TEST_P(UsbSystem, AnsweringNoRunsNothingButTheReadOnlySnapshot)
{
    Ostrel window(m.machine(GetParam()));
    settle();
    const QString before = log_text(window);
    DialogAnswers answers;
    answers.press(QMessageBox::No);
    action_button(window, 5)->click();
    settle();
    EXPECT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].text, install_dialog_text(QStringLiteral("/dev/sdb1")));
    EXPECT_EQ(log_text(window), before);
    EXPECT_EQ(changing_calls(), QList<QStringList>{{"efibootmgr"}});
}

TEST_P(PortableInstall, RefusesWithADialogBeforeAnythingRuns)
{
    struct Case {
        const char *name;
        std::function<void()> machine;
        QString title;
        QString text; // empty: only checked to name the partition and say nothing changed
    };
    const QString no_external_esp = QStringLiteral(
        "You are booted from a USB drive, but this system's EFI partition is on an INTERNAL drive (/dev/sda1), and no "
        "FAT32 partition exists on the external drive to use instead.\n\nThe external drive needs a small (~300 MB) "
        "FAT32 partition with the 'boot' and 'esp' flags. Creating one requires resizing partitions, which this tool "
        "will not do automatically -- use GParted, then run this action again.\n\nNothing has been changed.");
    auto wrong_system = [](const char *root, const char *tran) {
        return QStringLiteral(
                   "You are currently booted from an INTERNAL drive (%1, %2).\n\nThis action makes an external "
                   "USB drive self-booting, and must be run from the Mint installed ON that external drive."
                   "\n\nReboot, choose the external Mint in the GRUB menu, then press this button again.")
            .arg(QString::fromLatin1(root), QString::fromLatin1(tran));
    };
    partition(QStringLiteral("/dev/sda1"), QStringLiteral("sda"), QStringLiteral("sata"));
    // Each case has disks of its own, so the answers of earlier cases never match.
    QList<Case> cases{
        {"internal SATA root",
         [&] {
             mounts(QStringLiteral("/dev/sda2"), QStringLiteral("/dev/sda1"));
             partition(QStringLiteral("/dev/sda2"), QStringLiteral("sda"), QStringLiteral("sata"));
         },
         QStringLiteral("Wrong system for this action"), wrong_system("/dev/sda2", "sata")},
        {"internal NVMe root with a USB ESP",
         [&] {
             mounts(QStringLiteral("/dev/nvme0n1p2"), QStringLiteral("/dev/sdb1"));
             partition(QStringLiteral("/dev/nvme0n1p2"), QStringLiteral("nvme0n1"), QStringLiteral("nvme"));
             partition(QStringLiteral("/dev/sdb1"), QStringLiteral("sdb"), QStringLiteral("usb"));
         },
         QStringLiteral("Wrong system for this action"), wrong_system("/dev/nvme0n1p2", "nvme")},
        {"no ESP mounted", [&] { mounts(QStringLiteral("/dev/sdb2"), QString()); }, app_title(),
         QStringLiteral("No ESP is mounted at /boot/efi. The external drive needs its own small FAT32 EFI partition "
                        "mounted there.")},
        {"no FAT partition on the USB drive",
         [&] {
             mounts(QStringLiteral("/dev/sdc2"), QStringLiteral("/dev/sda1"));
             partition(QStringLiteral("/dev/sdc2"), QStringLiteral("sdc"), QStringLiteral("usb"));
             disk_listing(QStringLiteral("sdc"),
                          "/dev/sdc\n/dev/sdc1 ext4 0b6c2f6e-3c1d-4f4a-9a53-6c1f2e3d4b5a\n"
                          "/dev/sdc2 ext4 9f8e7d6c-5b4a-4392-8170-6f5e4d3c2b1a\n/dev/sdc3 vfat\n");
         },
         QStringLiteral("External drive has no EFI partition"), no_external_esp},
        {"root transport unknown, no FAT partition",
         [&] {
             mounts(QStringLiteral("/dev/sdd2"), QStringLiteral("/dev/sda1"));
             partition(QStringLiteral("/dev/sdd2"), QStringLiteral("sdd"), QString());
             disk_listing(QStringLiteral("sdd"), "/dev/sdd\n/dev/sdd2 ext4 9f8e7d6c-5b4a-4392-8170-6f5e4d3c2b1a\n");
         },
         QStringLiteral("External drive has no EFI partition"), no_external_esp},
    };
    // A UUID that would change the meaning of the sed expression run as root.
    const char *hostile[] = {"1234|ABCD", "12\\1", "12&34", "12'34", "12\"34", "12;reboot"};
    char disk = 'e';
    for (const char *uuid : hostile) {
        const QString name = QStringLiteral("sd") + QLatin1Char(disk++);
        cases.append({uuid,
                      [=, this] {
                          mounts("/dev/" + name + "2", QStringLiteral("/dev/sda1"));
                          partition("/dev/" + name + "2", name, QStringLiteral("usb"));
                          disk_listing(name, "/dev/" + name + "1 vfat " + QString::fromUtf8(uuid) + "\n");
                      },
                      app_title(), QString()});
    }

    Ostrel window(m.machine(GetParam()));
    settle();
    const QString before = log_text(window);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.machine();
        DialogAnswers answers;
        answers.press(QMessageBox::Ok);
        action_button(window, 5)->click();
        settle();
        ASSERT_EQ(answers.seen().size(), 1);
        EXPECT_EQ(answers.seen()[0].kind, QStringLiteral("critical"));
        EXPECT_EQ(answers.seen()[0].title, c.title);
        if (c.text.isEmpty()) {
            EXPECT_TRUE(answers.seen()[0].text.contains(QString::fromUtf8(c.name)));
            EXPECT_TRUE(answers.seen()[0].text.endsWith(QStringLiteral("Nothing has been changed.")));
        } else {
            EXPECT_EQ(answers.seen()[0].text, c.text);
        }
    }
    EXPECT_EQ(log_text(window), before);
    EXPECT_TRUE(changing_calls().isEmpty()) << qPrintable(changing_calls().value(0).join(' '));
}

// Button 5 on the machine layouts of tests/fixtures/layouts, each with the
// ESP its "/etc/fstab" mounts: the running system is judged by the disks
// under its volume group or encryption, and its own FAT partition is found there.
TEST(PortableInstallLayouts, SeesTheDisksUnderAStackedRoot)
{
    struct Case {
        const char *layout;
        const char *esp;
        const char *esp_disk;
        const char *esp_tran;
        QString title;
        QString text_part;
    };
    const Case cases[] = {
        {"lvm-on-luks-usb", "/dev/sda1", "/dev/sda", "sata", QStringLiteral("Fix ESP configuration?"),
         QStringLiteral("partition (/dev/sda1) at /boot/efi.\n\nOstrel can fix this by switching /boot/efi to the "
                        "external drive's own EFI partition:\n    /dev/sdb1  (UUID=6A7B-8C9D)\n")},
        {"lvm-on-luks-usb", "/dev/sdb1", "/dev/sdb", "usb", QStringLiteral("Install portable GRUB (--removable)"),
         QStringLiteral("Detected setup:\n    Running system:  /dev/mapper/vgmint-root on /dev/sdb3  (usb)\n"
                        "    ESP partition:   /dev/sdb1  (usb)\n")},
        {"mmc-238", "/dev/mmcblk0p1", "/dev/mmcblk0", "mmc", QStringLiteral("Install portable GRUB (--removable)"),
         QStringLiteral("    Running system:  /dev/mmcblk0p2  (mmc)\n    ESP partition:   /dev/mmcblk0p1  (mmc)\n")},
        {"virtio-239", "/dev/vda1", "/dev/vda", "virtio", wrong_system_title(),
         QStringLiteral("You are currently booted from an INTERNAL drive (/dev/vda2, virtio).")},
        {"luks", "/dev/sdb1", "/dev/sdb", "sata", wrong_system_title(),
         QStringLiteral("You are currently booted from an INTERNAL drive (/dev/mapper/capcrypt on /dev/sdb2, sata).")},
        // The volume group reaches a USB disk, yet neither of its disks holds a FAT partition.
        {"lvm-span", "/dev/sdf1", "/dev/sdf", "sata", no_external_esp_title(),
         QStringLiteral("this system's EFI partition is on an INTERNAL drive (/dev/sdf1), and no FAT32 partition "
                        "exists on the external drive")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " with " + c.esp);
        // Only the read-only queries are on PATH: anything else would not run.
        ScenarioMachine m;
        answer_layout_with_esp(m, QString::fromLatin1(c.layout), QString::fromLatin1(c.esp),
                               QString::fromLatin1(c.esp_disk), QString::fromLatin1(c.esp_tran));
        m.use();
        Ostrel window(m.machine(0));
        settle();
        DialogAnswers answers;
        answers.press(QMessageBox::No).press(QMessageBox::Ok);
        action_button(window, 5)->click();
        settle();
        ASSERT_EQ(answers.seen().size(), 1);
        EXPECT_EQ(answers.seen()[0].title, c.title);
        EXPECT_TRUE(answers.seen()[0].text.contains(c.text_part)) << qPrintable(answers.seen()[0].text);
        EXPECT_EQ(m.calls().size(), m.calls_of(QStringLiteral("findmnt")).size() + m.calls_of("lsblk").size());
    }
}

TEST_P(PortableInstall, UnknownRootTransportWithAFatPartitionOffersTheSwitch)
{
    mounts(QStringLiteral("/dev/sdd2"), QStringLiteral("/dev/sda1"));
    partition(QStringLiteral("/dev/sdd2"), QStringLiteral("sdd"), QString());
    partition(QStringLiteral("/dev/sda1"), QStringLiteral("sda"), QStringLiteral("sata"));
    disk_listing(QStringLiteral("sdd"), "/dev/sdd\n/dev/sdd1 vfat 5A3C-19EF\n");
    Ostrel window(m.machine(GetParam()));
    DialogAnswers answers;
    answers.press(QMessageBox::No);
    action_button(window, 5)->click();
    settle();
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].title, QStringLiteral("Fix ESP configuration?"));
    EXPECT_TRUE(answers.seen()[0].text.contains(QStringLiteral("    /dev/sdd1  (UUID=5A3C-19EF)\n")));
    EXPECT_FALSE(answers.seen()[0].text.contains(QStringLiteral("Other FAT32")));
    EXPECT_TRUE(changing_calls().isEmpty());
}

TEST_P(PortableInstall, SecondUsbDriveGetsTheInstallWithoutASwitch)
{
    mounts(QStringLiteral("/dev/sdb2"), QStringLiteral("/dev/sdc1"));
    partition(QStringLiteral("/dev/sdb2"), QStringLiteral("sdb"), QStringLiteral("usb"));
    partition(QStringLiteral("/dev/sdc1"), QStringLiteral("sdc"), QStringLiteral("usb"));
    Ostrel window(m.machine(GetParam()));
    DialogAnswers answers;
    answers.press(QMessageBox::No);
    action_button(window, 5)->click();
    settle();
    ASSERT_EQ(answers.seen().size(), 1);
    // sdc1 has no /dev/disk/by-id name here: the ESPs to install to are left alone.
    EXPECT_EQ(answers.seen()[0].text, install_dialog_text(QStringLiteral("/dev/sdc1"), std::nullopt));
    EXPECT_EQ(answers.seen()[0].details, install_dialog_details(std::nullopt));
}

// A warning the user must act on counts like a failure for a close that waits
// for the commands: with the GRUB answers not set, "Close when done" leaves
// the window open, and says why.
TEST_P(PortableInstall, AWarningToActOnKeepsTheWindowOpenLikeAFailure)
{
    mounts(QStringLiteral("/dev/sdb2"), QStringLiteral("/dev/sdb1"));
    partition(QStringLiteral("/dev/sdb2"), QStringLiteral("sdb"), QStringLiteral("usb"));
    partition(QStringLiteral("/dev/sdb1"), QStringLiteral("sdb"), QStringLiteral("usb"));
    selections_exit(1);
    m.link_real(QStringLiteral("sleep"));
    const QString release = m.root_path(QStringLiteral("/release"));
    m.stub_script(QStringLiteral("grub-install"), "while [ ! -e " + shell_quote(release).toUtf8() +
                                                      " ]; do sleep 0.05; done\n"
                                                      "echo 'Installation finished. No error reported.'\n");
    Ostrel window(m.machine(GetParam()));
    window.show();
    settle();
    DialogAnswers answers;
    answers.press(QMessageBox::Yes).click(close_when_done_button()).press(QMessageBox::Ok);
    action_button(window, 5)->click();
    ASSERT_TRUE(wait_until([&window] { return window.runner().busy(); }));
    EXPECT_FALSE(window.close());
    QFile(release).open(QIODevice::WriteOnly);
    ASSERT_TRUE(wait_idle(window));
    ASSERT_TRUE(wait_until([&answers] { return answers.all_used(); }));
    settle();

    EXPECT_TRUE(window.isVisible());
    const QString log = log_text(window);
    EXPECT_TRUE(log.contains(OK_NOTICE)) << log.toStdString();
    EXPECT_TRUE(log.contains(grub_answers_failed_text()));
    EXPECT_TRUE(log.endsWith(stayed_open_note(StayReason::Warning))) << log.toStdString();
    ASSERT_EQ(answers.seen().size(), 3);
    EXPECT_EQ(answers.seen()[2].kind, QStringLiteral("warning"));
    EXPECT_EQ(answers.seen()[2].text, stayed_open_text({}, {}, StayReason::Warning));
}

// A switch whose command `fails` fails: the error notice and no next-step
// note; the command that is only safe after it (`not_run`, `description`) is
// left out, and as root the log says so while the others still run.
void fail_switch_at(PortableInstall &t, const char *fails, const QByteArray &err, int status, const char *not_run,
                    const char *description)
{
    t.usb_system_with_internal_esp();
    t.m.stub(QString::fromLatin1(fails), {}, err, status);
    Ostrel window(t.m.machine(t.GetParam()));
    DialogAnswers answers;
    answers.press(QMessageBox::Yes);
    action_button(window, 5)->click();
    ASSERT_TRUE(wait_for_log(window, ERROR_NOTICE)) << log_text(window).toStdString();
    ASSERT_TRUE(wait_idle(window));
    EXPECT_TRUE(log_text(window).endsWith(ERROR_NOTICE));
    EXPECT_TRUE(t.m.calls_of(QString::fromLatin1(not_run)).isEmpty());
    EXPECT_EQ(log_text(window).contains(QStringLiteral("\n### %1\nNot run: this command is only safe after the ones "
                                                       "before it, and one of them failed.\n")
                                            .arg(QLatin1String(description))),
              t.as_root());
    EXPECT_EQ(t.m.calls_of(QStringLiteral("findmnt")).contains(QStringList{"findmnt", "/boot/efi"}), t.as_root());
}

TEST_P(PortableInstall, AFailedBackupLeavesFstabUnedited)
{
    fail_switch_at(*this, "cp", "cp: error writing '/etc/fstab.ostrel.bak': No space left on device\n", 1, "sed",
                   "Point /boot/efi at the external ESP in fstab");
}

TEST_P(PortableInstall, AFailedUnmountMountsNothingOverTheOldEsp)
{
    fail_switch_at(*this, "umount", "umount: /boot/efi: target is busy.\n", 32, "mount", "Mount the external ESP");
}

TEST_P(PortableInstall, SwitchThatLeavesTheOldEspMountedWarnsInsteadOfClaimingSuccess)
{
    usb_system_with_internal_esp();
    // Every command succeeds, yet /boot/efi still comes from the internal drive
    // (an fstab line the rewrite does not touch, such as one that starts with a blank).
    mounts(QStringLiteral("/dev/sdb2"), QStringLiteral("/dev/sda1"), QStringLiteral("/dev/sda1"));
    Ostrel window(m.machine(GetParam()));
    DialogAnswers answers;
    answers.press(QMessageBox::Yes);
    action_button(window, 5)->click();
    const QString warning = QStringLiteral(
        "/boot/efi is still mounted from /dev/sda1, not from /dev/sdb1 -- /etc/fstab may name /boot/efi in a line this "
        "tool does not rewrite. Check /etc/fstab (the previous one is /etc/fstab.ostrel.bak) before pressing button 5 "
        "again.\n");
    ASSERT_TRUE(wait_for_log(window, warning));
    ASSERT_TRUE(wait_idle(window));
    EXPECT_TRUE(log_text(window).endsWith(OK_NOTICE + warning));
    EXPECT_FALSE(log_text(window).contains(SWITCHED_NOTE));
}

INSTANTIATE_TEST_SUITE_P(RootAndUser, PortableInstall, ::testing::Values(uid_t(0), uid_t(1000)),
                         [](const ::testing::TestParamInfo<uid_t> &param_info) {
                             return param_info.param == 0 ? "AsRoot" : "AsUser";
                         });
INSTANTIATE_TEST_SUITE_P(RootAndUser, UsbSystem, ::testing::Values(uid_t(0), uid_t(1000)),
                         [](const ::testing::TestParamInfo<uid_t> &param_info) {
                             return param_info.param == 0 ? "AsRoot" : "AsUser";
                         });

} // namespace
