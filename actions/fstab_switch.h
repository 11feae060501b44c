#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "exec/command_step.h"
#include "probe/disk_probes.h"

// Switching "/etc/fstab" from the internal drive's ESP to a FAT partition of the
// external drive that the running system lives on.

// The UUID comes from a disk anyone can plug in and ends up inside a sed
// expression run as root: only letters, digits and '-' (what FAT and other
// file-system UUIDs are made of) may reach it.
bool is_safe_fs_uuid(const QString &uuid);

// Rewrites the first field of every uncommented line whose mount point is
// exactly /boot/efi; the rest of the line, white space included, stays.
QString fstab_esp_sed_expression(const QString &new_esp_uuid);

CommandSequence esp_switch_sequence(const QString &new_esp_uuid);

// "\n(Other FAT32 partitions also found: ...)\n" when there is more than one
// candidate, else empty.
QString other_candidates_note(const QList<PartitionCandidate> &candidates);
QString esp_switch_explanation(const QString &esp_dev, const QList<PartitionCandidate> &candidates);

inline const QString ESP_SWITCH_TITLE = QStringLiteral("Fix ESP configuration?");
inline const QString ESP_SWITCHED_NOTE =
    QStringLiteral("ESP switched to the external drive. Press button 5 again to install the portable loader.\n");
inline const QString NO_EXTERNAL_ESP_TITLE = QStringLiteral("External drive has no EFI partition");
QString no_external_esp_message(const QString &esp_dev);
QString unsafe_uuid_message(const PartitionCandidate &candidate);
// After a switch whose commands all succeeded but whose /boot/efi still comes
// from another device than the chosen partition.
QString esp_not_switched_warning(const QString &mounted_dev, const QString &new_esp_path);
