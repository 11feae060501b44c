#include <gtest/gtest.h>

#include "actions/portable_install_plan.h"

namespace {

TEST(RemovableRoute, InternalRootRefusesInternalEspSwitchesUnknownNeverBlocks)
{
    struct Case {
        const char *root_tran;
        const char *esp_tran;
        RemovableRoute route;
    };
    const Case cases[] = {
        {"sata", "sata", RemovableRoute::WrongSystem},  {"nvme", "usb", RemovableRoute::WrongSystem},
        {"usb", "sata", RemovableRoute::EspSwitch},     {"usb", "nvme", RemovableRoute::EspSwitch},
        {"?", "sata", RemovableRoute::EspSwitch},       {"usb", "usb", RemovableRoute::Install},
        {"usb", "?", RemovableRoute::Install},          {"?", "?", RemovableRoute::Install},
        {"virtio", "usb", RemovableRoute::WrongSystem}, {"mmc", "virtio", RemovableRoute::EspSwitch},
        {"mmc", "mmc", RemovableRoute::Install},        {"usb", "mmc", RemovableRoute::Install},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.root_tran) + "/" + c.esp_tran);
        EXPECT_EQ(removable_route(QString::fromLatin1(c.root_tran), QString::fromLatin1(c.esp_tran)), c.route);
    }
}

TEST(PortableInstallTexts, SnapshotLineWritesNoneForAbsentValues)
{
    EXPECT_EQ(nvram_snapshot_line(QStringLiteral("0000,0001"), QStringLiteral("0001")),
              QStringLiteral("\nNVRAM snapshot: BootOrder=0000,0001  ubuntu=Boot0001\n"));
    EXPECT_EQ(nvram_snapshot_line(std::nullopt, std::nullopt),
              QStringLiteral("\nNVRAM snapshot: BootOrder=None  ubuntu=BootNone\n"));
    EXPECT_EQ(nvram_snapshot_line(QString(), std::nullopt),
              QStringLiteral("\nNVRAM snapshot: BootOrder=  ubuntu=BootNone\n"));
}

TEST(FsUuid, OnlyLettersDigitsAndDashPass)
{
    for (const char *good : {"5A3C-19EF", "0b6c2f6e-3c1d-4f4a-9a53-6c1f2e3d4b5a", "abcdef", "7"})
        EXPECT_TRUE(is_safe_fs_uuid(QString::fromLatin1(good))) << good;
    for (const char *bad : {"", "1234|ABCD", "12\\1", "12&34", "12'34", "12\"34", "12\n34", "12 34", "12\t34", "12/34",
                            "12;rm", "12$34", "12#34"})
        EXPECT_FALSE(is_safe_fs_uuid(QString::fromLatin1(bad))) << bad;
    // Letters and digits outside ASCII are not a file-system UUID either.
    EXPECT_FALSE(is_safe_fs_uuid(QStringLiteral("12\u00e934")));
    EXPECT_FALSE(is_safe_fs_uuid(QStringLiteral("12\u0663")));
}

TEST(EspSwitch, SequenceAndExplanation)
{
    const CommandSequence fix = esp_switch_sequence(QStringLiteral("5A3C-19EF"));
    const CommandSequence expected{
        {"Back up fstab", {"cp", "--backup=numbered", "/etc/fstab", "/etc/fstab.ostrel.bak"}},
        {"Point /boot/efi at the external ESP in fstab",
         {"sed", "-i", "-E", "s|^[^#[:space:]]+([[:space:]]+/boot/efi[[:space:]])|UUID=5A3C-19EF\\1|", "/etc/fstab"}},
        {"Unmount the internal ESP", {"umount", "/boot/efi"}},
        {"Mount the external ESP", {"mount", "/boot/efi"}},
        {"Verify the new mount", {"findmnt", "/boot/efi"}},
    };
    ASSERT_EQ(fix.size(), expected.size());
    for (qsizetype i = 0; i < fix.size(); ++i) {
        EXPECT_EQ(fix[i].description, expected[i].description);
        EXPECT_EQ(fix[i].argv, expected[i].argv);
        // The edit needs its backup, the mount its unmount.
        EXPECT_EQ(fix[i].only_after_previous, i == 1 || i == 3) << i;
        EXPECT_FALSE(fix[i].only_after_success) << i;
    }

    const QList<PartitionCandidate> one{{"/dev/sdb1", "5A3C-19EF"}};
    EXPECT_EQ(esp_switch_explanation(QStringLiteral("/dev/sda1"), one),
              QStringLiteral("This system is booted from a USB drive but mounts an INTERNAL drive's EFI partition "
                             "(/dev/sda1) at /boot/efi.\n\nOstrel can fix this by switching /boot/efi to the external "
                             "drive's own EFI partition:\n    /dev/sdb1  (UUID=5A3C-19EF)\n\n"
                             "Your current fstab will be backed up to /etc/fstab.ostrel.bak first."));
    const QList<PartitionCandidate> three{{"/dev/sdb1", "5A3C-19EF"},
                                          {"/dev/sdb3", "7B21-0C44"},
                                          {"/dev/sdb5", "1111-2222"}};
    EXPECT_EQ(other_candidates_note(three),
              QStringLiteral("\n(Other FAT32 partitions also found: /dev/sdb3, /dev/sdb5 -- using the first one.)\n"));
    EXPECT_TRUE(other_candidates_note(one).isEmpty());
}

} // namespace
