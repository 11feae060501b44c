#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "diagnosis/forum_report.h"
#include "support/captured_state.h"
#include "support/fixture_file.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

// A captured machine with a known host name, user, disk serial and MAC
// address: the copied report carries none of them, has every section, and
// is wrapped for a forum post.
TEST(ReportCopy, CarriesEverySectionAndNothingThatNamesTheMachineOrItsUser)
{
    ScenarioMachine m;
    build_captured_state(m, QStringLiteral("healthy-internal"), true);
    m.answer(QStringLiteral("lsblk"), {"-J", "-o", "NAME,SERIAL"},
             tool_output_fixture(QStringLiteral("report/lsblk-name-serial.json")));
    m.answer(QStringLiteral("lsblk"), {"-o", "NAME,TRAN,TYPE,FSTYPE,SIZE,PARTUUID,PARTTYPE,MOUNTPOINT"},
             tool_output_fixture(QStringLiteral("report/lsblk-columns.txt")));
    m.write_file(QStringLiteral("/proc/sys/kernel/hostname"), "annas-t470s\n");
    m.write_file(QStringLiteral("/etc/default/grub"),
                 config_fixture(QStringLiteral("report/etc-default-grub")).toUtf8());
    m.write_file(QStringLiteral("/boot/grub/grub.cfg"),
                 "set timeout=5\nmenuentry 'Debian GNU/Linux' --class debian {\n\tlinux /vmlinuz\n}\n"
                 "submenu 'Advanced options for Debian GNU/Linux' {\n}\n");
    const QByteArray saved_user = qgetenv("USER");
    const QByteArray saved_sudo_user = qgetenv("SUDO_USER");
    qputenv("USER", "anna");
    qunsetenv("SUDO_USER");

    Ostrel window(m.machine(1000));
    settle();
    window.copy_report();
    settle();
    qputenv("USER", saved_user);
    if (!saved_sudo_user.isEmpty())
        qputenv("SUDO_USER", saved_sudo_user);

    const QString report = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(report.startsWith(QStringLiteral("[code]\nOstrel vers 3.2.0 report. ") + report_replaced_note()))
        << report.left(200).toStdString();
    EXPECT_TRUE(report.endsWith(QStringLiteral("[/code]\n")));
    for (const char *section :
         {"### Summary\n", "### Block devices (lsblk -o NAME,TRAN,TYPE,FSTYPE,SIZE,PARTUUID,PARTTYPE,MOUNTPOINT)\n",
          "### Firmware boot entries (efibootmgr -v)\n",
          "### Mounts (findmnt -o TARGET,SOURCE,FSTYPE,OPTIONS -t ext4,btrfs,xfs,vfat,ntfs,ntfs3,fuseblk)\n",
          "### GRUB menu entries (/boot/grub/grub.cfg)\nmenuentry 'Debian GNU/Linux' --class debian {\n"
          "submenu 'Advanced options for Debian GNU/Linux' {\n",
          "### GRUB settings (/etc/default/grub, /etc/default/grub.d)\n", "### Secure Boot ("})
        EXPECT_TRUE(report.contains(QString::fromUtf8(section))) << section;
    EXPECT_TRUE(report.contains(QStringLiteral("Booted through UEFI.\n")));
    for (const char *private_word : {"annas-t470s", "S35ENX1K616597", "/home/anna/"})
        EXPECT_FALSE(report.contains(QString::fromUtf8(private_word))) << private_word;
    EXPECT_TRUE(report.contains(QStringLiteral("# <host>: resume from the swap partition")));
    EXPECT_TRUE(report.contains(QStringLiteral("nvme-SAMSUNG_MZVLW256HEHP-000L7_<serial>-part3")));
    EXPECT_TRUE(report.contains(QStringLiteral("GRUB_BACKGROUND=/home/<user>/Pictures/grub.png")));
    EXPECT_TRUE(log_text(window).contains(report_copied_note()));
}

TEST(ReportCopy, MacAddressesAndWholeWordsAreReplaced)
{
    const Redaction redaction{QStringLiteral("mint"), QStringLiteral("ann"), {QStringLiteral("S35ENX1K616597")}};
    // A MAC address as efibootmgr -v prints a network entry (fwupd/firmware-lenovo#209's Lenovo).
    EXPECT_EQ(redacted(QStringLiteral("Boot001B* PXE\tPciRoot(0x0)/Pci(0x1f,0x6)/MAC(54e1ad123456,0)/IPv4(...)"),
                       redaction),
              QStringLiteral("Boot001B* PXE\tPciRoot(0x0)/Pci(0x1f,0x6)/MAC(<mac>,0)/IPv4(...)"));
    // Host and user names only as whole words: "linuxmint" and "annex" stay.
    EXPECT_EQ(redacted(QStringLiteral("mint: /home/ann/annex, --class linuxmint, Linux Mint"), redaction),
              QStringLiteral("<host>: /home/<user>/annex, --class linuxmint, Linux Mint"));
    // Root is no one's name to hide: "root=UUID=..." stays.
    EXPECT_EQ(redacted(QStringLiteral("root=UUID=1"), {{}, QStringLiteral("root"), {}}), QStringLiteral("root=UUID=1"));
}

} // namespace
