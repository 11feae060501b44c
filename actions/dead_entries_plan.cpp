#include "actions/dead_entries_plan.h"

#include <algorithm>
#include <limits>

#include <QCoreApplication>

#include "diagnosis/mint_entry.h"
#include "diagnosis/windows_presence.h"
#include "exec/shell_quote.h"
#include "probe/internal_entry.h"

namespace {

// The firmware's own entries (UiApp, its shell, a whole disk, the network)
// name no partition: they are the firmware's to keep.
bool names_partition(const FirmwareEntry &entry)
{
    return entry.partuuid.has_value();
}

bool is_dead(const FirmwareEntry &entry, const MachineFacts &facts)
{
    return names_partition(entry) && entry_place(entry, facts.devices) == EntryPlace::Detached;
}

bool exact_copies(const FirmwareEntry &a, const FirmwareEntry &b, const FirmwareBoot &firmware)
{
    return a.label == b.label && a.active == b.active &&
           firmware.device_paths.value(a.num) == firmware.device_paths.value(b.num);
}

// Why an entry must stay whatever it looks like; empty when nothing protects it.
// Each is the clause after the colon of "Boot0003 ubuntu stays although ...: ...".
QString protection(const FirmwareEntry &entry, const MachineFacts &facts)
{
    if (facts.firmware.current && same_entry_number(entry.num, *facts.firmware.current))
        //: Why a firmware entry stays: the running system was started from it.
        return QCoreApplication::translate("DeadEntriesPlan", "this start came from it");
    if (facts.firmware.next && same_entry_number(entry.num, *facts.firmware.next))
        //: Why a firmware entry stays; BootNext is the firmware variable's name.
        return QCoreApplication::translate("DeadEntriesPlan", "the firmware starts it next (BootNext)");
    const FirmwareEntry *mint = this_mint_entry(facts);
    if (mint && same_entry_number(entry.num, mint->num))
        //: Why a firmware entry stays.
        return QCoreApplication::translate("DeadEntriesPlan", "it is this Mint's entry");
    if (entry_shows_windows(entry, facts))
        //: Why a firmware entry stays.
        return QCoreApplication::translate("DeadEntriesPlan", "it starts Windows on an attached drive");
    return {};
}

// Where the firmware tries it: its place in BootOrder, then its number.
std::pair<qsizetype, uint> start_rank(const FirmwareEntry &entry, const FirmwareBoot &firmware)
{
    qsizetype place = std::numeric_limits<qsizetype>::max();
    for (qsizetype i = 0; i < firmware.order.size(); ++i) {
        if (same_entry_number(firmware.order.at(i), entry.num)) {
            place = i;
            break;
        }
    }
    return {place, entry.num.toUInt(nullptr, 16)};
}

// Of the live entries exactly like `entry` (itself included), the one that stays.
const FirmwareEntry &staying_copy(const FirmwareEntry &entry, const MachineFacts &facts)
{
    const FirmwareEntry *best = &entry;
    for (const FirmwareEntry &other : facts.firmware.entries) {
        if (exact_copies(other, entry, facts.firmware) &&
            start_rank(other, facts.firmware) < start_rank(*best, facts.firmware))
            best = &other;
    }
    return *best;
}

QString named(const FirmwareEntry &entry)
{
    return QStringLiteral("Boot%1 %2").arg(entry.num, entry.label);
}

QString reason_of(const RemovableEntry &removable)
{
    const FirmwareEntry &entry = removable.entry;
    if (removable.copy_of)
        //: %1 is a firmware entry such as "Boot0004 ubuntu", %2 the number of the entry it copies, such as 0001.
        return QCoreApplication::translate("DeadEntriesPlan",
                                           "%1: an exact copy of Boot%2 (the same label, partition, file and "
                                           "data), which stays and starts the same.")
            .arg(named(entry), removable.copy_of->num);
    if (entry.file)
        //: %1 is a firmware entry such as "Boot0004 ubuntu", %2 the file it starts, %3 its partition's PARTUUID.
        return QCoreApplication::translate("DeadEntriesPlan",
                                           "%1 (%2): its partition %3 is on no attached drive, so it starts nothing.")
            .arg(named(entry), *entry.file, *entry.partuuid);
    //: %1 is a firmware entry such as "Boot0004 ubuntu", %2 its partition's PARTUUID.
    return QCoreApplication::translate("DeadEntriesPlan",
                                       "%1: its partition %2 is on no attached drive, so it starts nothing.")
        .arg(named(entry), *entry.partuuid);
}

QString variable_path(const QString &dir, const QString &num_or_order)
{
    return dir + QLatin1Char('/') + boot_variable_file(num_or_order);
}

} // namespace

QString dead_entries_action()
{
    return QCoreApplication::translate("DeadEntriesPlan", "Remove dead firmware entries\u2026");
}

QString dead_entries_title()
{
    return QCoreApplication::translate("DeadEntriesPlan", "Remove dead firmware entries?");
}

std::optional<QString> dead_entries_unknown(const MachineFacts &facts)
{
    if (!facts.uefi)
        return QCoreApplication::translate("DeadEntriesPlan",
                                           "This system did not start through UEFI, so the firmware's boot entries "
                                           "cannot be used from here. Nothing was changed.");
    if (facts.firmware_unreadable)
        //: %1 says why, as efibootmgr or the system told it.
        return QCoreApplication::translate("DeadEntriesPlan",
                                           "The firmware's boot entries could not be read (%1), so none can be "
                                           "judged. Nothing was changed.")
            .arg(*facts.firmware_unreadable);
    if (facts.devices_unreadable)
        //: %1 says why, as lsblk or the system told it.
        return QCoreApplication::translate("DeadEntriesPlan",
                                           "The block devices could not be read (%1), so whether an entry's partition "
                                           "is on an attached drive is not known, and no entry is removed. Nothing "
                                           "was changed.")
            .arg(*facts.devices_unreadable);
    // An answer that lists no partition at all would make every entry look dead.
    const bool any_partition = std::any_of(facts.devices.cbegin(), facts.devices.cend(), [](const BlockDevice &d) {
        return d.type == QLatin1String("part") && !d.partuuid.isEmpty();
    });
    if (!any_partition)
        return QCoreApplication::translate("DeadEntriesPlan",
                                           "lsblk listed no partition with a PARTUUID, so whether an entry's partition "
                                           "is on an attached drive is not known, and no entry is removed. Nothing "
                                           "was changed.");
    return std::nullopt;
}

DeadEntryPlan plan_dead_entries(const MachineFacts &facts)
{
    DeadEntryPlan plan;
    if (dead_entries_unknown(facts))
        return plan;
    for (const FirmwareEntry &entry : facts.firmware.entries) {
        if (!names_partition(entry))
            continue;
        std::optional<FirmwareEntry> copy_of;
        if (!is_dead(entry, facts)) {
            const FirmwareEntry &staying = staying_copy(entry, facts);
            if (same_entry_number(staying.num, entry.num))
                continue;
            copy_of = staying;
        }
        if (const QString why = protection(entry, facts); !why.isEmpty()) {
            if (copy_of) {
                //: %1 is a firmware entry such as "Boot0004 ubuntu", %2 the number of the entry it copies, such
                //: as 0001, %3 why it stays (such as "it is this Mint's entry").
                plan.kept.append(QCoreApplication::translate("DeadEntriesPlan",
                                                             "%1 stays although it is an exact copy of Boot%2: %3.")
                                     .arg(named(entry), copy_of->num, why));
            } else {
                //: %1 is a firmware entry such as "Boot0004 ubuntu", %2 why it stays (such as "it is this Mint's
                //: entry").
                plan.kept.append(
                    QCoreApplication::translate("DeadEntriesPlan",
                                                "%1 stays although its partition is on no attached drive: %2.")
                        .arg(named(entry), why));
            }
            continue;
        }
        plan.removable.append({entry, copy_of});
    }
    return plan;
}

QString nothing_to_remove_message(const DeadEntryPlan &plan)
{
    if (plan.kept.isEmpty())
        return QCoreApplication::translate("DeadEntriesPlan",
                                           "No firmware entry needs removing: every entry that names a partition "
                                           "starts one on an attached drive, and no two entries are exact copies of "
                                           "each other. Nothing was changed.");
    //: %1 is one sentence or more, each telling why an entry stays.
    return QCoreApplication::translate("DeadEntriesPlan", "No firmware entry can be removed. %1 Nothing was changed.")
        .arg(plan.kept.join(QLatin1Char(' ')));
}

NvramBackupPlace nvram_backup_place(const QDateTime &now)
{
    NvramBackupPlace place;
    place.folder = NVRAM_BACKUP_PARENT + QStringLiteral("/nvram-") + now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    return place;
}

// efibootmgr prints the numbers in upper case, as the variables are named;
// a listing in lower case still names the same variable.
QString boot_variable_file(const QString &num_or_order)
{
    const QString name =
        num_or_order == QLatin1String("BootOrder") ? num_or_order : QStringLiteral("Boot") + num_or_order.toUpper();
    return name + QLatin1Char('-') + EFI_GLOBAL_VARIABLE_GUID;
}

CommandSequence dead_entries_sequence(const DeadEntryPlan &plan, const NvramBackupPlace &place, bool has_boot_order)
{
    const QString parent = place.folder.section(QLatin1Char('/'), 0, -2);
    CommandSequence commands{{QCoreApplication::translate("DeadEntriesPlan", "Make the backup folder's parent"),
                              {QStringLiteral("mkdir"), QStringLiteral("-p"), parent}},
                             // Without -p: it fails when the folder exists, and nothing after it runs.
                             after_success_step(QCoreApplication::translate("DeadEntriesPlan",
                                                                            "Make a new backup folder"),
                                                {QStringLiteral("mkdir"), place.folder})};
    QStringList saved;
    if (has_boot_order)
        saved << QStringLiteral("BootOrder");
    for (const RemovableEntry &removable : plan.removable)
        saved << removable.entry.num;
    for (const QString &variable : saved)
        //: %1 is a firmware variable's file, such as Boot0004-8be4df61-93ca-11d2-aa0d-00e098032b8c.
        commands << after_success_step(
            QCoreApplication::translate("DeadEntriesPlan", "Save %1").arg(boot_variable_file(variable)),
            {QStringLiteral("cp"), QStringLiteral("--preserve=all"), variable_path(place.efivars, variable),
             variable_path(place.folder, variable)});
    for (const RemovableEntry &removable : plan.removable)
        //: %1 is a firmware entry such as "Boot0004 ubuntu".
        commands << after_success_step(
            QCoreApplication::translate("DeadEntriesPlan", "Remove %1").arg(named(removable.entry)),
            {QStringLiteral("efibootmgr"), QStringLiteral("-b"), removable.entry.num, QStringLiteral("-B")});
    return commands;
}

QStringList restore_entry_argv(const NvramBackupPlace &place, const QString &num)
{
    return {QStringLiteral("dd"), QStringLiteral("if=") + variable_path(place.folder, num),
            QStringLiteral("of=") + variable_path(place.efivars, num), QStringLiteral("bs=1M"),
            QStringLiteral("conv=excl")};
}

QString restore_instructions(const DeadEntryPlan &plan, const NvramBackupPlace &place)
{
    QStringList restores;
    for (const RemovableEntry &removable : plan.removable)
        restores << QStringLiteral("  sudo ") + render_argv(restore_entry_argv(place, removable.entry.num));
    //: %1 is one command line or more, each on its own line; dd and conv=excl are the commands' own words.
    return QCoreApplication::translate("DeadEntriesPlan",
                                       "To write an entry back, in a terminal (dd hands the saved variable to the "
                                       "firmware in one piece, which creates it again; conv=excl stops it when an "
                                       "entry of that number exists by then):\n%1\nthen put it back into the boot "
                                       "order with button 6.")
        .arg(restores.join(QLatin1Char('\n')));
}

QString dead_entries_explanation(const DeadEntryPlan &plan, const NvramBackupPlace &place, bool has_boot_order)
{
    QStringList reasons;
    for (const RemovableEntry &removable : plan.removable)
        reasons << QStringLiteral("  \u2022 ") + reason_of(removable);
    const QString why = reasons.join(QLatin1Char('\n'));
    QString text;
    if (has_boot_order) {
        //: %1 is a list of entries, one a line, each with why it is removed; %2 the backup folder. BootOrder is
        //: the firmware variable's name; efibootmgr -B is the command that removes an entry.
        text = QCoreApplication::translate(
                   "DeadEntriesPlan",
                   "Why each entry goes:\n%1\n\nFirst each entry's firmware variable, and BootOrder's, is copied "
                   "into %2; no entry is removed unless every copy was made. efibootmgr -B also takes the entry's "
                   "number out of the boot order. An entry of a drive that is only unplugged now looks the same as a "
                   "dead one: if one of these is such a drive's (the USB Mint's drive, say), answer No and plug that "
                   "drive in first.")
                   .arg(why, place.folder);
    } else {
        //: %1 is a list of entries, one a line, each with why it is removed; %2 the backup folder.
        //: efibootmgr -B is the command that removes an entry.
        text = QCoreApplication::translate(
                   "DeadEntriesPlan",
                   "Why each entry goes:\n%1\n\nFirst each entry's firmware variable is copied into %2; no entry is "
                   "removed unless every copy was made. efibootmgr -B also takes the entry's number out of the boot "
                   "order. An entry of a drive that is only unplugged now looks the same as a dead one: if one of "
                   "these is such a drive's (the USB Mint's drive, say), answer No and plug that drive in first.")
                   .arg(why, place.folder);
    }
    if (!plan.kept.isEmpty())
        text += QStringLiteral("\n\n") + plan.kept.join(QLatin1Char(' '));
    return text + QStringLiteral("\n\n") +
           QCoreApplication::translate("DeadEntriesPlan",
                                       "The firmware's own entries, Windows' entry on an attached drive, this Mint's "
                                       "entry, the entry this start came from and the one the firmware starts next "
                                       "are never removed.") +
           QStringLiteral("\n\n") + restore_instructions(plan, place);
}

QString saved_where_message(const DeadEntryPlan &plan, const NvramBackupPlace &place)
{
    //: %1 is the backup folder, such as /var/backups/ostrel/nvram-2025-06-01-142530.
    return QCoreApplication::translate("DeadEntriesPlan", "The removed entries' firmware variables are saved in %1.")
               .arg(place.folder) +
           QLatin1Char('\n') + restore_instructions(plan, place) + QLatin1Char('\n');
}
