#pragma once

#include <optional>

#include <QList>
#include <QString>

// Queries of the mount table and the block-device table through findmnt and
// lsblk. They log nothing and report no errors: a missing tool or empty output
// gives the fallback ("?", nothing or an empty list). A tool that is installed
// but cannot be started throws ToolStartError (exec/tool_query.h).

struct PartitionCandidate {
    QString path;
    QString uuid;
    bool operator==(const PartitionCandidate &) const = default;
};

QString probe_device_of(const QString &mountpoint);
QString probe_device_transport(const QString &dev);
QList<PartitionCandidate> probe_vfat_partitions_on_disk_of(const QString &dev);
// `boot_efi` is where "/boot/efi" is looked at for the mount-point fallback
// when findmnt is missing (the real path, or the same under a test root).
std::optional<QString> probe_esp_mountpoint(const QString &boot_efi);

// The parser behind probe_vfat_partitions_on_disk_of, for `lsblk -nlo PATH,FSTYPE,UUID`.
QList<PartitionCandidate> parse_vfat_partitions(const QString &lsblk_output);
