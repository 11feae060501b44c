#include <gtest/gtest.h>

#include "diagnosis/boot_current_finding.h"
#include "diagnosis/boot_entry_findings.h"
#include "diagnosis/fallback_fix_judgement.h"
#include "diagnosis/mint_entry.h"
#include "support/fixture_file.h"
#include "support/qt_printers.h"

namespace {

const QString ESP_TYPE = QStringLiteral("c12a7328-f81f-11d2-ba4b-00a0c93ec93b");

BlockDevice esp(const char *path, const char *partuuid)
{
    return {path, "/dev/sda", "part", "sata", "vfat", partuuid, ESP_TYPE, std::nullopt, ""};
}

// The internal Mint of a machine whose firmware lists `fixture`, with /boot/efi
// on `mounted` and these partitions on its one SATA disk.
MachineFacts internal_mint(const char *fixture, const QList<BlockDevice> &partitions, const char *mounted)
{
    MachineFacts facts;
    facts.uefi = true;
    facts.firmware = parse_efibootmgr_listing(
        QString::fromUtf8(tool_output_fixture(QStringLiteral("efibootmgr/") + QLatin1String(fixture))));
    facts.devices = partitions;
    facts.devices.prepend({"/dev/sda", "/dev/sda", "disk", "sata", "", "", "", std::nullopt, ""});
    facts.esp_source = QString::fromLatin1(mounted);
    facts.root_source = QStringLiteral("/dev/sda5");
    facts.root_stack.disks = {{QStringLiteral("/dev/sda"), QStringLiteral("sata")}};
    return facts;
}

QStringList texts(const QList<LogLine> &lines)
{
    QStringList out;
    for (const LogLine &line : lines)
        out << line.text;
    return out;
}

// Two "ubuntu" entries on two ESPs of one disk (the Lenovo T470s of
// fwupd/firmware-lenovo#85): this Mint's is the one for the ESP at /boot/efi,
// whatever the boot order says, and the other one booting first is told.
TEST(MintEntry, ThisMintsEntryIsTheOneOfTheMountedEsp)
{
    const QList<BlockDevice> esps{esp("/dev/sda2", "0ff767ef-02"), esp("/dev/sda3", "0ff767ef-03")};
    const MachineFacts on_p3 = internal_mint("lenovo_t470s_two_ubuntu_mbr.txt", esps, "/dev/sda3");
    ASSERT_TRUE(this_mint_entry(on_p3));
    EXPECT_EQ(this_mint_entry(on_p3)->num, QStringLiteral("0001"));
    ASSERT_TRUE(other_esp_ubuntu_entry(on_p3));
    EXPECT_EQ(other_esp_ubuntu_entry(on_p3)->num, QStringLiteral("0002"));
    QList<LogLine> lines;
    append_boot_entry_findings(lines, on_p3);
    const QStringList said = texts(lines);
    EXPECT_TRUE(said.contains(QStringLiteral("Boot0001 ubuntu is this Mint's entry (it starts the ESP at /boot/efi, "
                                             "sda3); Boot0002 ubuntu starts the GRUB on sda2, another ESP (another "
                                             "system's, or an old copy).\n")))
        << said.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(said.last(), QStringLiteral("Boot0002 ubuntu boots first, not Mint on the internal drive (Boot0001 "
                                          "ubuntu). → press 6 and enter "
                                          "0001,0002,0017,0010,0011,0012,0013,0018,0000,001A,001C,001D,001E,0019,"
                                          "001B\n"));

    // With the other ESP mounted, that entry is this Mint's, and it boots first.
    const MachineFacts on_p2 = internal_mint("lenovo_t470s_two_ubuntu_mbr.txt", esps, "/dev/sda2");
    EXPECT_EQ(this_mint_entry(on_p2)->num, QStringLiteral("0002"));
    lines.clear();
    append_boot_entry_findings(lines, on_p2);
    EXPECT_EQ(texts(lines).last(), QStringLiteral("Boot0002 ubuntu boots first: Mint on the internal drive.\n"));
}

// A start that did not come from the first entry of the boot order, while
// that is Mint's (fwupd/fwupd#1794: the updater started for one boot).
TEST(MintEntry, AStartFromAnotherEntryThanTheFirstIsTold)
{
    MachineFacts facts = internal_mint("lenovo_mbr_windows_fwupd.txt",
                                       {esp("/dev/sda1", "2989a0f8-e599-4c08-ab9f-e4148fc98c7c")}, "/dev/sda1");
    QList<LogLine> lines;
    append_boot_current_finding(lines, facts);
    EXPECT_EQ(
        texts(lines),
        QStringList{QStringLiteral(
            "This start came from Boot0002 Linux-Firmware-Updater, not from Boot0001 ubuntu, which the boot order "
            "puts first: it was picked by hand in the firmware's boot menu or for this one start, or this "
            "firmware does not follow its boot order. → nothing to do if it was picked; if every start goes this "
            "way, put Mint first in the firmware's own set-up screen as well.\n")});

    // A USB system is always started by a choice of its own.
    facts.root_stack.disks = {{QStringLiteral("/dev/sdb"), QStringLiteral("usb")}};
    lines.clear();
    append_boot_current_finding(lines, facts);
    EXPECT_TRUE(lines.isEmpty());
}

// That start is the one sign Diagnose has of a firmware that skips its boot
// order: the fallback-loader fix is offered for it, on the internal Mint only.
TEST(MintEntry, AStartFromAnotherEntryOffersTheFallbackLoaderFix)
{
    MachineFacts facts = internal_mint("lenovo_mbr_windows_fwupd.txt",
                                       {esp("/dev/sda1", "2989a0f8-e599-4c08-ab9f-e4148fc98c7c")}, "/dev/sda1");
    EXPECT_EQ(fallback_fix_reason(facts),
              QStringLiteral("The boot order begins with Boot0001 ubuntu, but this start came from Boot0002: this "
                             "firmware may not follow its boot order."));
    EXPECT_EQ(fallback_fix_refusal(facts), std::nullopt);

    MachineFacts started_by_mint = facts;
    started_by_mint.firmware.current = QStringLiteral("0001");
    EXPECT_EQ(fallback_fix_reason(started_by_mint), std::nullopt);

    MachineFacts unread = facts;
    unread.firmware_unreadable = QStringLiteral("efibootmgr is not installed");
    EXPECT_EQ(fallback_fix_reason(unread), std::nullopt);

    MachineFacts usb = facts;
    usb.root_stack.disks = {{QStringLiteral("/dev/sdb"), QStringLiteral("usb")}};
    EXPECT_EQ(fallback_fix_reason(usb), std::nullopt);
    EXPECT_EQ(fallback_fix_refusal(usb),
              QStringLiteral("This is not the internal Mint: run this from the internal Mint, whose loader in "
                             "EFI/ubuntu it copies."));

    MachineFacts no_esp = facts;
    no_esp.esp_source.reset();
    EXPECT_TRUE(fallback_fix_refusal(no_esp)->startsWith(QStringLiteral("No ESP is mounted at /boot/efi.")));
}

} // namespace
