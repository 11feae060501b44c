#include <gtest/gtest.h>

#include <functional>

#include "actions/dead_entries_plan.h"
#include "support/captured_state.h"
#include "support/fixture_file.h"
#include "support/qt_printers.h"

namespace {

const QString ESP_TYPE = QStringLiteral("c12a7328-f81f-11d2-ba4b-00a0c93ec93b");

QString listing_of(const char *fixture)
{
    const QString name = QString::fromLatin1(fixture);
    // "diagnose/<state>" names a captured machine's own listing.
    if (name.startsWith(QLatin1String("diagnose/")))
        return QString::fromUtf8(captured_file(name.mid(9), "efibootmgr-v.txt"));
    return QString::fromUtf8(tool_output_fixture(QStringLiteral("efibootmgr/") + name));
}

// The firmware of `fixture` on a machine whose drives are those of a captured
// machine (lsblk.json of tests/fixtures/diagnose/<state>): every partition the
// listing names that those drives lack is on no attached drive.
MachineFacts machine(const char *fixture, const char *lsblk_state)
{
    MachineFacts facts;
    facts.uefi = true;
    facts.firmware = parse_efibootmgr_listing(listing_of(fixture));
    facts.devices = parse_lsblk_json(captured_file(QString::fromLatin1(lsblk_state), "lsblk.json"));
    return facts;
}

// The same firmware on its own machine, whose lsblk was not published: its
// one ESP attached, as that machine has it (the partition the entries name).
MachineFacts own_machine(const char *fixture, const char *esp_partuuid)
{
    MachineFacts facts = machine(fixture, "healthy-internal");
    facts.devices = {{"/dev/sda", "/dev/sda", "disk", "sata", "", "", "", std::nullopt, ""},
                     {"/dev/sda1", "/dev/sda", "part", "sata", "vfat", esp_partuuid, ESP_TYPE, std::nullopt, ""}};
    return facts;
}

struct PlanCase {
    const char *what;
    MachineFacts facts;
    QStringList removed; // "0007" for a dead entry, "0001=0002" for a copy of 0002
    QStringList kept;
};

void PrintTo(const PlanCase &c, std::ostream *os)
{
    *os << c.what;
}

QStringList removed_of(const DeadEntryPlan &plan)
{
    QStringList removed;
    for (const RemovableEntry &removable : plan.removable)
        removed << removable.entry.num + (removable.copy_of ? QLatin1Char('=') + removable.copy_of->num : QString());
    return removed;
}

class DeadEntries : public ::testing::TestWithParam<PlanCase> {};

TEST_P(DeadEntries, RemovesOnlyDeadEntriesAndSpareCopies)
{
    const DeadEntryPlan plan = plan_dead_entries(GetParam().facts);
    EXPECT_EQ(removed_of(plan), GetParam().removed);
    EXPECT_EQ(plan.kept, GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    RealListings, DeadEntries,
    ::testing::Values(
        // Every partition attached; UiApp, the shell and the whole disks name none.
        PlanCase{"healthy", machine("diagnose/healthy-internal", "healthy-internal"), {}, {}},
        PlanCase{
            "one entry's disk detached", machine("diagnose/entry-disk-detached", "entry-disk-detached"), {"0007"}, {}},
        // The AMD desktop's drives are not here: its inactive Windows entry and its
        // Linux entries go; the network and BBS entries are the firmware's own; the
        // entry it started from stays.
        PlanCase{"inactive Windows, drives gone",
                 machine("inactive_windows_efivar39.txt", "healthy-internal"),
                 {"0000", "0001", "0002"},
                 {"Boot0005 UEFI OS stays although its partition is on no attached drive: this start came from "
                  "it."}},
        // Two "ubuntu" entries on two MBR partitions of a drive that is not here.
        PlanCase{"T470s drive gone",
                 machine("lenovo_t470s_two_ubuntu_mbr.txt", "healthy-internal"),
                 {"0000", "0001", "0002"},
                 {}},
        PlanCase{"MBR Windows drive gone",
                 machine("lenovo_mbr_windows_fwupd.txt", "healthy-internal"),
                 {"0000", "0001"},
                 {"Boot0002 Linux-Firmware-Updater stays although its partition is on no attached drive: this "
                  "start came from it."}},
        // A second "ubuntu" made for the same ESP and loader, put first: the first
        // in BootOrder stays (it is also this Mint's entry by the same rule).
        PlanCase{"two ubuntu entries alike",
                 own_machine("remove_dups_two_ubuntu.txt", "55dbc307-5953-4693-b640-e2199025db67"),
                 {"0001=0002"},
                 {}},
        PlanCase{"the updater twice",
                 own_machine("lenovo_t480s_updater_twice.txt", "dab0dd62-dae1-4628-95c9-883b06cd54c9"),
                 {"0001=0000"},
                 {}},
        // The copy fwupd made is last in BootOrder, but the firmware starts it next: it stays.
        PlanCase{"the updater's copy is BootNext",
                 own_machine("thinkpad_x1c7_updater_bootnext.txt", "6ccce482-e2c2-48ca-991e-608bee5d38af"),
                 {},
                 {"Boot0000 Linux-Firmware-Updater stays although it is an exact copy of Boot0002: the firmware "
                  "starts it next (BootNext)."}},
        // Alike but for the active mark: not copies (the firmware skips one, not the other).
        PlanCase{"updater active and inactive",
                 own_machine("dell_updater_listed_last.txt", "9b1d146c-b8a3-45b6-9076-150bb5292428"),
                 {},
                 {}},
        // Four entries on one ESP, each its own loader.
        PlanCase{"one ESP, four loaders",
                 own_machine("gentoo_efivar39_bare_paths.txt", "4f397bab-a928-4586-b33f-22866340cf69"),
                 {},
                 {}}));

struct UnknownCase {
    const char *what;
    std::function<void(MachineFacts &)> spoil;
    QString message;
};

void PrintTo(const UnknownCase &c, std::ostream *os)
{
    *os << c.what;
}

class DeadEntriesUnknown : public ::testing::TestWithParam<UnknownCase> {};

// Unknown is not absent: with the entries or the drives unread nothing is removable.
TEST_P(DeadEntriesUnknown, OffersNothingAndSaysWhy)
{
    MachineFacts facts = machine("diagnose/entry-disk-detached", "entry-disk-detached");
    ASSERT_FALSE(plan_dead_entries(facts).removable.isEmpty());
    GetParam().spoil(facts);
    EXPECT_EQ(dead_entries_unknown(facts), GetParam().message);
    EXPECT_TRUE(plan_dead_entries(facts).removable.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeadEntriesUnknown,
    ::testing::Values(
        UnknownCase{"drives unread",
                    [](MachineFacts &f) {
                        f.devices.clear();
                        f.devices_unreadable = QStringLiteral("lsblk failed with exit status 1");
                    },
                    "The block devices could not be read (lsblk failed with exit status 1), so whether an entry's "
                    "partition is on an attached drive is not known, and no entry is removed. Nothing was changed."},
        UnknownCase{"no partition listed", [](MachineFacts &f) { f.devices.clear(); },
                    "lsblk listed no partition with a PARTUUID, so whether an entry's partition is on an attached "
                    "drive is not known, and no entry is removed. Nothing was changed."},
        UnknownCase{"entries unread",
                    [](MachineFacts &f) {
                        f.firmware = {};
                        f.firmware_unreadable = QStringLiteral("efibootmgr is not installed");
                    },
                    "The firmware's boot entries could not be read (efibootmgr is not installed), so none can be "
                    "judged. Nothing was changed."},
        UnknownCase{"not UEFI", [](MachineFacts &f) { f.uefi = false; },
                    "This system did not start through UEFI, so the firmware's boot entries cannot be used from "
                    "here. Nothing was changed."}));

TEST(DeadEntriesMessages, NothingToRemoveSaysWhy)
{
    EXPECT_EQ(nothing_to_remove_message(plan_dead_entries(machine("diagnose/healthy-internal", "healthy-internal"))),
              QStringLiteral("No firmware entry needs removing: every entry that names a partition starts one on an "
                             "attached drive, and no two entries are exact copies of each other. Nothing was "
                             "changed."));
    EXPECT_EQ(nothing_to_remove_message(plan_dead_entries(
                  own_machine("thinkpad_x1c7_updater_bootnext.txt", "6ccce482-e2c2-48ca-991e-608bee5d38af"))),
              QStringLiteral("No firmware entry can be removed. Boot0000 Linux-Firmware-Updater stays although it is "
                             "an exact copy of Boot0002: the firmware starts it next (BootNext). Nothing was "
                             "changed."));
}

// Every entry's variable and BootOrder's saved into a new folder before any
// entry goes, and each command only after every one before it succeeded.
TEST(DeadEntriesSequence, SavesEveryVariableBeforeAnyRemoval)
{
    MachineFacts facts = own_machine("remove_dups_two_ubuntu.txt", "55dbc307-5953-4693-b640-e2199025db67");
    // and the dead entry of another capture beside them
    const FirmwareBoot detached = machine("diagnose/entry-disk-detached", "healthy-internal").firmware;
    facts.firmware.entries.append(detached.entries.last());
    facts.firmware.device_paths.insert(QStringLiteral("0007"), detached.device_paths.value(QStringLiteral("0007")));
    const DeadEntryPlan plan = plan_dead_entries(facts);
    ASSERT_EQ(removed_of(plan), (QStringList{"0001=0002", "0007"}));
    const NvramBackupPlace place = nvram_backup_place(QDateTime(QDate(2025, 6, 1), QTime(14, 25, 30)));
    EXPECT_EQ(place.folder, QStringLiteral("/var/backups/ostrel/nvram-2025-06-01-142530"));
    const QString guid = QStringLiteral("-8be4df61-93ca-11d2-aa0d-00e098032b8c");
    const QString dir = place.folder + QLatin1Char('/');
    const QString vars = QStringLiteral("/sys/firmware/efi/efivars/");
    const QList<QStringList> expected{{"mkdir", "-p", "/var/backups/ostrel"},
                                      {"mkdir", place.folder},
                                      {"cp", "--preserve=all", vars + "BootOrder" + guid, dir + "BootOrder" + guid},
                                      {"cp", "--preserve=all", vars + "Boot0001" + guid, dir + "Boot0001" + guid},
                                      {"cp", "--preserve=all", vars + "Boot0007" + guid, dir + "Boot0007" + guid},
                                      {"efibootmgr", "-b", "0001", "-B"},
                                      {"efibootmgr", "-b", "0007", "-B"}};
    const CommandSequence commands = dead_entries_sequence(plan, place, true);
    EXPECT_EQ(argv_list(commands), expected);
    for (qsizetype i = 1; i < commands.size(); ++i)
        EXPECT_TRUE(commands.at(i).only_after_success) << commands.at(i).description.toStdString();
    // Without a BootOrder there is none to save.
    EXPECT_EQ(dead_entries_sequence(plan, place, false).size(), expected.size() - 1);
    EXPECT_EQ(restore_entry_argv(place, QStringLiteral("0007")),
              (QStringList{"dd", "if=" + dir + "Boot0007" + guid, "of=" + vars + "Boot0007" + guid, "bs=1M",
                           "conv=excl"}));
}

TEST(DeadEntriesSequence, ExplainsEachEntryAndTheWayBack)
{
    const DeadEntryPlan plan = plan_dead_entries(machine("diagnose/entry-disk-detached", "entry-disk-detached"));
    const NvramBackupPlace place = nvram_backup_place(QDateTime(QDate(2025, 6, 1), QTime(14, 25, 30)));
    const QString copy_plan_text =
        dead_entries_explanation(plan_dead_entries(
                                     own_machine("remove_dups_two_ubuntu.txt", "55dbc307-5953-4693-b640-e2199025db67")),
                                 place, true);
    EXPECT_TRUE(copy_plan_text.contains(QStringLiteral("  \u2022 Boot0001 ubuntu: an exact copy of Boot0002 (the same "
                                                       "label, partition, file and data), which stays and starts the "
                                                       "same.\n")))
        << copy_plan_text.toStdString();
    EXPECT_EQ(
        dead_entries_explanation(plan, place, true),
        QStringLiteral(
            "Why each entry goes:\n"
            "  \u2022 Boot0007 old-usb (\\EFI\\BOOT\\BOOTX64.EFI): its partition 0b5e1f2a-4c3d-4e5f-8a9b-1c2d3e4f5a6b "
            "is on no attached drive, so it starts nothing.\n\n"
            "First each entry's firmware variable, and BootOrder's, is copied into "
            "/var/backups/ostrel/nvram-2025-06-01-142530; no entry is removed unless every copy was made. efibootmgr "
            "-B also takes the entry's number out of the boot order. An entry of a drive that is only unplugged now "
            "looks the same as a dead one: if one of these is such a drive's (the USB Mint's drive, say), answer No "
            "and plug that drive in first.\n\n"
            "The firmware's own entries, Windows' entry on an attached drive, this Mint's entry, the entry this "
            "start came from and the one the firmware starts next are never removed.\n\n"
            "To write an entry back, in a terminal (dd hands the saved variable to the firmware in one piece, which "
            "creates it again; conv=excl stops it when an entry of that number exists by then):\n"
            "  sudo dd if=/var/backups/ostrel/nvram-2025-06-01-142530/Boot0007-8be4df61-93ca-11d2-aa0d-00e098032b8c "
            "of=/sys/firmware/efi/efivars/Boot0007-8be4df61-93ca-11d2-aa0d-00e098032b8c bs=1M conv=excl\n"
            "then put it back into the boot order with button 6."));
}

} // namespace
