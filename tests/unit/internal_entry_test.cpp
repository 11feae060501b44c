#include <gtest/gtest.h>

#include "probe/boot_order.h"
#include "probe/internal_entry.h"
#include "support/fixture_file.h"

namespace {

const QString ESP_TYPE = QStringLiteral("c12a7328-f81f-11d2-ba4b-00a0c93ec93b");

BlockDevice partition(const QString &path, const QString &disk, const QString &transport, const QString &partuuid)
{
    return {path,     disk,     QStringLiteral("part"), transport, QStringLiteral("vfat"),
            partuuid, ESP_TYPE, std::nullopt,           {}};
}

// The T470s's two ubuntu entries are on partitions 3 and 2 of one MBR disk
// (0ff767ef-03, 0ff767ef-02); here those partitions lie where each case puts them.
const BlockDevice INTERNAL_P3 =
    partition(QStringLiteral("/dev/sda3"), QStringLiteral("/dev/sda"), QStringLiteral("sata"), "0ff767ef-03");
const BlockDevice INTERNAL_P2 =
    partition(QStringLiteral("/dev/sda2"), QStringLiteral("/dev/sda"), QStringLiteral("sata"), "0ff767ef-02");
const BlockDevice USB_P2 =
    partition(QStringLiteral("/dev/sdb2"), QStringLiteral("/dev/sdb"), QStringLiteral("usb"), "0ff767ef-02");
const BlockDevice USB_P3 =
    partition(QStringLiteral("/dev/sdb3"), QStringLiteral("/dev/sdb"), QStringLiteral("usb"), "0ff767ef-03");

struct RuleCase {
    const char *name;
    const char *fixture;
    std::optional<QList<BlockDevice>> devices; // nullopt: lsblk gave no answer
    std::optional<QString> entry;              // the internal Mint's
    std::optional<QString> restored_order;     // what button 5 sets after the install
};

void PrintTo(const RuleCase &c, std::ostream *os)
{
    *os << c.name;
}

class InternalMintEntry : public ::testing::TestWithParam<RuleCase> {};

// Button 5's snapshot and Diagnose both ask internal_mint_entry(); the
// snapshot's entry and the order it restores follow from it.
TEST_P(InternalMintEntry, IsChosenAlikeForTheSnapshotAndDiagnose)
{
    const QString output = QString::fromUtf8(tool_output_fixture(QStringLiteral("efibootmgr/") + GetParam().fixture));
    // The entry points into the listing, which must outlive it.
    const FirmwareBoot listing = parse_efibootmgr_listing(output);
    const FirmwareEntry *entry = internal_mint_entry(listing, GetParam().devices);
    EXPECT_EQ(entry ? std::optional<QString>(entry->num) : std::nullopt, GetParam().entry);
    const NvramSnapshot snapshot = parse_nvram_boot_order(output, GetParam().devices);
    EXPECT_EQ(snapshot.ubuntu_num, GetParam().entry);
    EXPECT_EQ(boot_order_to_restore(snapshot), GetParam().restored_order);
}

const QString T470S_TAIL = QStringLiteral("0017,0010,0011,0012,0013,0018,0000,001A,001C,001D,001E,0019,001B");

INSTANTIATE_TEST_SUITE_P(
    Listings, InternalMintEntry,
    ::testing::Values(
        // Both internal: the one the firmware tries first.
        RuleCase{"both_internal", "lenovo_t470s_two_ubuntu_mbr.txt", QList<BlockDevice>{INTERNAL_P3, INTERNAL_P2},
                 QStringLiteral("0002"), QStringLiteral("0002,0001,") + T470S_TAIL},
        // The first in BootOrder is on the USB drive: never the internal Mint's.
        RuleCase{"first_on_usb", "lenovo_t470s_two_ubuntu_mbr.txt", QList<BlockDevice>{INTERNAL_P3, USB_P2},
                 QStringLiteral("0001"), QStringLiteral("0001,0002,") + T470S_TAIL},
        // The first in BootOrder names a partition no attached disk has.
        RuleCase{"first_detached", "lenovo_t470s_two_ubuntu_mbr.txt", QList<BlockDevice>{INTERNAL_P3},
                 QStringLiteral("0001"), QStringLiteral("0001,0002,") + T470S_TAIL},
        RuleCase{"both_on_usb", "lenovo_t470s_two_ubuntu_mbr.txt", QList<BlockDevice>{USB_P3, USB_P2}, std::nullopt,
                 std::nullopt},
        // Disks unknown: label, activity and BootOrder alone.
        RuleCase{"disks_unknown", "lenovo_t470s_two_ubuntu_mbr.txt", std::nullopt, QStringLiteral("0002"),
                 QStringLiteral("0002,0001,") + T470S_TAIL},
        // An inactive updater and an active one listed last, both in \EFI\ubuntu\: only the label counts.
        RuleCase{"updater_listed_last", "dell_updater_listed_last.txt", std::nullopt, QStringLiteral("0002"),
                 QStringLiteral("0002,0000,0008")},
        RuleCase{"updater_after_ubuntu", "lenovo_mbr_windows_fwupd.txt", std::nullopt, QStringLiteral("0001"),
                 QStringLiteral("0001,0000,0018,0019,001A,001B,001C,001D,001E,001F,0024,0002")},
        // efibootmgr 18 prints each entry's path in its plain listing too: the
        // updater's \EFI\ubuntu\fwupdx64.efi must not make it the Mint entry.
        RuleCase{"efibootmgr18_plain_updater_last", "debian13_plain_updater_last.txt",
                 QList<BlockDevice>{partition(QStringLiteral("/dev/sda1"), QStringLiteral("/dev/sda"),
                                              QStringLiteral("sata"), "dae45578-a0e3-4681-ba8e-5885958c5c85")},
                 QStringLiteral("0001"), QStringLiteral("0001,0002,0000,0003,0004,0005,0006")},
        // efibootmgr 17 without -v names no partitions: the disks cannot rule an entry out.
        RuleCase{"labels_only", "mint_plain_labels_only.txt", QList<BlockDevice>{INTERNAL_P3}, QStringLiteral("0002"),
                 QStringLiteral("0002,0000,0001,2001,2002,2003")},
        RuleCase{"no_ubuntu_label", "gentoo_efivar39_bare_paths.txt", std::nullopt, std::nullopt, std::nullopt}),
    [](const ::testing::TestParamInfo<RuleCase> &param_info) { return std::string(param_info.param.name); });

// A known internal entry goes before one whose place is unknown, wherever
// BootOrder puts them.
TEST(InternalMintEntryRule, PrefersAKnownInternalEntryToAnUnknownOne)
{
    FirmwareBoot boot = parse_efibootmgr_listing(
        QString::fromUtf8(tool_output_fixture(QStringLiteral("efibootmgr/lenovo_t470s_two_ubuntu_mbr.txt"))));
    boot.entries[2].partuuid.reset(); // Boot0002, first in BootOrder, as a listing without its path shows it
    const FirmwareEntry *entry = internal_mint_entry(boot, QList<BlockDevice>{INTERNAL_P3, INTERNAL_P2});
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->num, QStringLiteral("0001"));
}

} // namespace
