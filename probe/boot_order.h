#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "exec/command_step.h"
#include "probe/block_device_list.h"

// The firmware boot order and the entry of the internal installation, as read
// from a plain `efibootmgr` listing.
struct NvramSnapshot {
    std::optional<QString> boot_order;
    std::optional<QString> ubuntu_num;
};

// The entry is the one internal_mint_entry() chooses (probe/internal_entry.h),
// the same that Diagnose checks. `devices` (nullopt: not known) tells an entry
// on the USB drive or on a detached disk from the internal one, where the
// listing names partitions (efibootmgr 18 does without -v, 17 does not).
NvramSnapshot parse_nvram_boot_order(const QString &efibootmgr_output,
                                     const std::optional<QList<BlockDevice>> &devices = std::nullopt);

// `ubuntu_num` first, then the rest of `original_order` without blanks and
// without `ubuntu_num`.
QString restored_boot_order(const QString &ubuntu_num, const QString &original_order);

// The restore that follows a portable install: the boot order with the internal
// installation's entry first, or nullopt when the snapshot lacks the order or
// the entry.
std::optional<QString> boot_order_to_restore(const NvramSnapshot &snapshot);

// The restore as the last command of the install's own sequence, so that it
// shares the install's one password prompt and runs only after its success.
// Its log header reads "### Restoring internal drive boot priority".
QString restore_description();
CommandStep restore_step(const QString &new_order);

// The log texts of the boot-order restore.
QString no_ubuntu_entry_warning();
QString efibootmgr_not_found_text();
QString restore_header(const QStringList &set_order_argv);
QString restore_ok_text(const QString &ubuntu_num, const QString &new_order);
QString restore_failed_text(int code);
