#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>

#include "probe/device_ancestry.h"

// Queries of the mount table and the block-device table through findmnt and
// lsblk. They log nothing and report no errors: a missing tool or empty output
// gives the fallback ("?", nothing or an empty list), and so does an lsblk that
// cannot be started. A findmnt that is installed but cannot be started throws
// ToolStartError (exec/tool_query.h), which ends the handler that asked.

struct PartitionCandidate {
    QString path;
    QString uuid;
    bool operator==(const PartitionCandidate &) const = default;
};

// The device a mount point's file system comes from: "/dev/sdb2" for a btrfs
// subvolume too, "/dev/mapper/vgmint-root" for LVM.
QString probe_device_of(const QString &mountpoint);
DeviceAncestry probe_device_ancestry(const QString &dev);
QString probe_device_transport(const QString &dev);
// The FAT partitions of every disk under `dev`, disk by disk.
QList<PartitionCandidate> probe_vfat_partitions_on_disk_of(const QString &dev);
// The same for an ancestry already read.
QList<PartitionCandidate> probe_vfat_partitions_on_disks(const DeviceAncestry &ancestry);
// `boot_efi` is where "/boot/efi" is looked at for the mount-point fallback
// when findmnt is missing (the real path, or the same under a test root).
std::optional<QString> probe_esp_mountpoint(const QString &boot_efi);

// True when `path` is a directory on which a file system is mounted, or "/".
bool is_mount_point(const QString &path);

// The parser behind probe_vfat_partitions_on_disk_of, for `lsblk -J -o PATH,TYPE,FSTYPE,UUID <disk>`.
QList<PartitionCandidate> parse_vfat_partitions(const QByteArray &lsblk_json);
