#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>

// One block device of `lsblk -J -b -o PATH,PKNAME,TYPE,TRAN,FSTYPE,UUID,PARTUUID,PARTTYPE,FSAVAIL,MOUNTPOINT`.
struct BlockDevice {
    QString path;                  // "/dev/sda1"
    QString disk;                  // the whole disk it lies on ("/dev/sda"), itself for a disk
    QString type;                  // "disk", "part", ...
    QString transport;             // the disk's TRAN ("usb", "sata", "nvme", ...), "" when unknown
    QString fstype;                // "vfat"
    QString partuuid;              // lower case; "6132549e-01" on an MBR disk
    QString parttype;              // lower case
    std::optional<qint64> fsavail; // bytes, when mounted
    QString mountpoint;
    bool operator==(const BlockDevice &) const = default;
};

inline const QStringList BLOCK_DEVICE_COLUMNS_ARGV{
    QStringLiteral("lsblk"), QStringLiteral("-J"), QStringLiteral("-b"), QStringLiteral("-o"),
    QStringLiteral("PATH,PKNAME,TYPE,TRAN,FSTYPE,UUID,PARTUUID,PARTTYPE,FSAVAIL,MOUNTPOINT")};

// Flattens lsblk's tree; a partition's disk is its top ancestor, since PKNAME
// names only the next level. A device mapped by LVM or LUKS names its parent
// by kernel name ("dm-0"), which no PATH matches: the running system's disks
// come from its own ancestry instead (probe/device_ancestry.h).
QList<BlockDevice> parse_lsblk_json(const QByteArray &json);

const BlockDevice *device_by_path(const QList<BlockDevice> &devices, const std::optional<QString> &path);
const BlockDevice *device_by_partuuid(const QList<BlockDevice> &devices, const QString &partuuid);
bool on_usb(const BlockDevice &device);
// An EFI System Partition by its type: the GPT type GUID, or 0xef on an MBR disk.
bool is_esp_partition(const BlockDevice &device);
