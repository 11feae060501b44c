#include <gtest/gtest.h>

#include "diagnosis/esp_findings.h"
#include "support/qt_printers.h"

namespace {

const QString ESP_TYPE = QStringLiteral("c12a7328-f81f-11d2-ba4b-00a0c93ec93b");
const QString LINUX_TYPE = QStringLiteral("0fc63daf-8483-4772-8e79-3d69d8477de4");

BlockDevice device(const char *path, const char *disk, const char *type, const char *fstype, const QString &parttype)
{
    return {path, disk, type, "sata", fstype, "", parttype, std::nullopt, ""};
}

// Mounting is advised only where an ESP exists and is not mounted; a machine
// without any (a legacy-BIOS install on a whole-disk ext4) is told so, and
// drives that could not be read give no advice.
TEST(EspFindings, AnUnmountedEspIsAdvisedOnlyWhereThereIsOne)
{
    struct Case {
        const char *name;
        QList<BlockDevice> devices;
        std::optional<QString> unreadable;
        QString line;
    };
    const QString head = QStringLiteral("No ESP is mounted at /boot/efi, so the boot loaders cannot be checked");
    const Case cases[] = {
        {"legacy BIOS, whole-disk ext4",
         {device("/dev/sda", "/dev/sda", "disk", "ext4", "")},
         std::nullopt,
         QStringLiteral("No drive of this machine has an EFI System Partition (ESP), so there is nowhere to install a "
                        "UEFI boot loader: this system starts in legacy BIOS mode, and buttons 4, 5, 7 and 8 cannot "
                        "help it. → to start it through UEFI, an ESP must be created first (a FAT32 partition of at "
                        "least 100 MiB, flagged \"esp\", e.g. with GParted), mounted at /boot/efi, then press 4.")},
        {"one ESP, not mounted",
         {device("/dev/sda", "/dev/sda", "disk", "", ""), device("/dev/sda1", "/dev/sda", "part", "vfat", ESP_TYPE),
          device("/dev/sda2", "/dev/sda", "part", "ext4", LINUX_TYPE)},
         std::nullopt,
         head + QStringLiteral(" (sda1 is an ESP, but it is not mounted there). → mount it (sudo mount /boot/efi) and "
                               "press 1 again.")},
        {"two ESPs",
         {device("/dev/sda1", "/dev/sda", "part", "vfat", ESP_TYPE),
          device("/dev/sdb1", "/dev/sdb", "part", "vfat", ESP_TYPE)},
         std::nullopt,
         head + QStringLiteral(" (sda1, sdb1 are ESPs, but none is mounted there). → mount it (sudo mount /boot/efi) "
                               "and press 1 again.")},
        {"drives unread",
         {},
         QStringLiteral("lsblk exited with status 1"),
         head + QStringLiteral(", and whether a drive has one was not checked (lsblk exited with status 1).")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MachineFacts facts;
        facts.uefi = true;
        facts.devices = c.devices;
        facts.devices_unreadable = c.unreadable;
        QList<LogLine> lines;
        append_esp_findings(lines, facts);
        EXPECT_EQ(lines, (QList<LogLine>{{c.line + QLatin1Char('\n'), QStringLiteral("err")}}));
    }
}

} // namespace
