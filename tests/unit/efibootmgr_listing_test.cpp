#include <gtest/gtest.h>

#include "probe/efibootmgr_listing.h"
#include "support/fixture_file.h"

namespace {

FirmwareBoot listing(const char *name)
{
    return parse_efibootmgr_listing(
        QString::fromUtf8(tool_output_fixture(QStringLiteral("efibootmgr/") + QString::fromLatin1(name))));
}

std::optional<FirmwareEntry> entry_of(const FirmwareBoot &boot, const QString &num)
{
    for (const FirmwareEntry &entry : boot.entries)
        if (entry.num == num)
            return entry;
    return std::nullopt;
}

struct EntryCase {
    const char *fixture;
    FirmwareEntry expected;
};

void PrintTo(const EntryCase &c, std::ostream *os)
{
    *os << c.fixture << " Boot" << c.expected.num.toStdString();
}

class ListingEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ListingEntry, ReadsLabelPartitionAndFile)
{
    const FirmwareBoot boot = listing(GetParam().fixture);
    EXPECT_EQ(entry_of(boot, GetParam().expected.num), GetParam().expected);
}

const QString LENOVO_ESP = QStringLiteral("2989a0f8-e599-4c08-ab9f-e4148fc98c7c");
const QString GENTOO_ESP = QStringLiteral("4f397bab-a928-4586-b33f-22866340cf69");

INSTANTIATE_TEST_SUITE_P(
    RealListings, ListingEntry,
    ::testing::Values(
        // The label ends at the tab: the path's \EFI\ubuntu\ is not part of it.
        EntryCase{"lenovo_mbr_windows_fwupd.txt",
                  {"0002", true, "Linux-Firmware-Updater", LENOVO_ESP, QStringLiteral("\\EFI\\ubuntu\\shimx64.efi")}},
        // An MBR partition is named as lsblk names it: disk signature, then the partition number.
        EntryCase{"lenovo_mbr_windows_fwupd.txt",
                  {"0000", true, "Windows Boot Manager", QStringLiteral("6132549e-01"),
                   QStringLiteral("\\EFI\\Microsoft\\Boot\\bootmgfw.efi")}},
        // A signature printed with fewer than eight digits is padded as lsblk pads it.
        EntryCase{"lenovo_t470s_two_ubuntu_mbr.txt",
                  {"0002", true, "ubuntu", QStringLiteral("0ff767ef-02"),
                   QStringLiteral("\\EFI\\ubuntu\\shimx64.efi")}},
        EntryCase{"lenovo_mbr_windows_fwupd.txt", {"0010", false, "Setup", std::nullopt, std::nullopt}},
        // Without the File() wrapper, and with the optional data glued to the name.
        EntryCase{"gentoo_efivar39_bare_paths.txt",
                  {"0000", true, "Windows Boot Manager", GENTOO_ESP,
                   QStringLiteral("\\EFI\\Microsoft\\Boot\\bootmgfw.efi")}},
        EntryCase{"gentoo_efivar39_bare_paths.txt",
                  {"0004", true, "rEFInd Boot Manager", GENTOO_ESP, QStringLiteral("\\EFI\\refind\\refind_x64.efi")}},
        // efibootmgr 17 without -v: the whole rest of the line is the label.
        EntryCase{"mint_plain_labels_only.txt", {"0001", true, "Unknown Device:", std::nullopt, std::nullopt}},
        EntryCase{"mint_plain_labels_only.txt", {"0002", true, "ubuntu", std::nullopt, std::nullopt}},
        // The entry that followed a "Could not parse device path" on the same line is kept.
        EntryCase{"could_not_parse_glued.stdout.txt",
                  {"0000", true, "Windows Boot Manager", std::nullopt, std::nullopt}},
        EntryCase{"could_not_parse_glued.stdout.txt", {"0002", false, "win", std::nullopt, std::nullopt}}));

TEST(EfibootmgrListing, KeepsTheBootOrderAsPrinted)
{
    const FirmwareBoot boot = listing("lenovo_mbr_windows_fwupd.txt");
    EXPECT_EQ(boot.current, QStringLiteral("0002"));
    EXPECT_EQ(boot.order_text, QStringLiteral("0001,0000,0018,0019,001A,001B,001C,001D,001E,001F,0024,0002"));
    EXPECT_EQ(boot.order, QStringList({"0001", "0000", "0018", "0019", "001A", "001B", "001C", "001D", "001E", "001F",
                                       "0024", "0002"}));
    // Letter case as printed, and blanks or empty pieces left out of the list.
    const FirmwareBoot spaced = parse_efibootmgr_listing(QStringLiteral("BootOrder: 000b, 000a,,0000\n"));
    EXPECT_EQ(spaced.order_text, QStringLiteral("000b, 000a,,0000"));
    EXPECT_EQ(spaced.order, QStringList({"000b", "000a", "0000"}));
    EXPECT_FALSE(parse_efibootmgr_listing(QStringLiteral("Timeout: 0 seconds\n")).order_text);
}

} // namespace
