#pragma once

#include <optional>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "diagnosis/machine_facts.h"
#include "exec/command_step.h"
#include "probe/efivars_space.h"

// "Remove dead firmware entries": firmware keeps boot entries long after what
// they started is gone. An entry whose partition is on no attached drive, and
// an exact copy of another entry, are removed with efibootmgr -B, each only
// after its firmware variable was saved, so that it can be written back.

QString dead_entries_action();
QString dead_entries_title();
inline const QString NVRAM_BACKUP_PARENT = QStringLiteral("/var/backups/ostrel");
// The vendor GUID of the firmware's own variables (Boot####, BootOrder).
inline const QString EFI_GLOBAL_VARIABLE_GUID = QStringLiteral("8be4df61-93ca-11d2-aa0d-00e098032b8c");

struct RemovableEntry {
    FirmwareEntry entry;
    // The entry it is an exact copy of, which stays; nullopt for a dead entry.
    std::optional<FirmwareEntry> copy_of;
    bool operator==(const RemovableEntry &) const = default;
};

struct DeadEntryPlan {
    QList<RemovableEntry> removable; // in listing order
    // Entries that would go but stay, each in a sentence that says why.
    QStringList kept;
};

// Why no entry can be judged (not a UEFI start, the entries or the block
// devices unread, or no partition listed); nullopt when they can.
std::optional<QString> dead_entries_unknown(const MachineFacts &facts);

// Never removed: the firmware's own entries (they name no partition), Windows'
// active entry on an attached drive, this Mint's entry and the entry this
// start came from (BootCurrent) and the one it starts next (BootNext: an update
// fwupd scheduled). Of exact copies (same label, active mark,
// device path and optional data) the one the firmware tries first stays, or,
// when none is in BootOrder, the lowest number. Empty when facts are unknown.
DeadEntryPlan plan_dead_entries(const MachineFacts &facts);

// For the information dialog when nothing is removable.
QString nothing_to_remove_message(const DeadEntryPlan &plan);

// Where the variables are saved and read: the real folders, or a stand-in tree.
struct NvramBackupPlace {
    QString efivars = EFIVARS_DIR;
    QString folder; // new for each removal: /var/backups/ostrel/nvram-2025-06-01-142530
};
// A folder named after the time to the second; the mkdir that makes it fails
// when it exists, so no earlier backup is ever overwritten.
NvramBackupPlace nvram_backup_place(const QDateTime &now);

// The variable file of entry `num` ("Boot0007-8be4df61-..."), or of "BootOrder".
QString boot_variable_file(const QString &num_or_order);

CommandSequence dead_entries_sequence(const DeadEntryPlan &plan, const NvramBackupPlace &place, bool has_boot_order);
QString dead_entries_explanation(const DeadEntryPlan &plan, const NvramBackupPlace &place, bool has_boot_order);
// Writes a saved entry back (run with sudo): dd hands the kernel the whole
// file, its four bytes of attributes first, in one write, which is how
// efivarfs creates a variable; conv=excl stops when one of that name exists.
QStringList restore_entry_argv(const NvramBackupPlace &place, const QString &num);
// The sudo dd line of each removed entry, then where it goes in the boot order.
QString restore_instructions(const DeadEntryPlan &plan, const NvramBackupPlace &place);
// For the log after the removal, so that a saved log tells the way back.
QString saved_where_message(const DeadEntryPlan &plan, const NvramBackupPlace &place);
