#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What a block device is built on, down to the disks that hold it, read from
// `lsblk -J -s -o PATH,TYPE,TRAN,SUBSYSTEMS <device>`. A btrfs, LVM, LUKS or md
// root is a device of its own; the checks need the disks under it.

struct PhysicalDisk {
    QString path;      // "/dev/sdb"
    QString transport; // "usb", "sata", "nvme", "mmc", "virtio", ..., "?" when unknown
    bool operator==(const PhysicalDisk &) const = default;
};

struct DeviceAncestry {
    // The partitions of whole disks that the device sits on ("/dev/sdb3"
    // under an LVM volume on LUKS), itself when it is one; each once, in
    // lsblk's order.
    QStringList partitions;
    // Each disk once, in lsblk's order; itself when the device is a disk.
    QList<PhysicalDisk> disks;
    bool operator==(const DeviceAncestry &) const = default;
};

// lsblk prints this inverse tree as a flat list when no NAME column is asked
// for: along each way from the device down to a disk, the disk first and the
// device last ("/dev/sde", "/dev/sde1", "/dev/sdg", "/dev/sdg1",
// "/dev/mapper/vgspan-root" for a volume group over two disks). Under --tree
// the device comes first with "children" arrays. Both are read; a partition is
// told by its name, a disk's name and a number ("sda1", "nvme0n1p2").
DeviceAncestry parse_device_ancestry(const QByteArray &lsblk_json);

// The transport of a disk whose TRAN is empty (util-linux before 2.39 leaves
// it empty for SD cards, eMMC and virtio disks), from its SUBSYSTEMS chain
// such as "block:mmc:mmc_host:pci"; "?" when the chain tells nothing.
QString transport_from_subsystems(const QString &subsystems);

// The transport of a device lsblk could not tell about (a live session's
// overlay "/", a device lsblk does not know).
inline const QString UNKNOWN_TRANSPORT = QStringLiteral("?");

// A disk that can be pulled out: a USB drive, or an SD card ("mmc").
bool is_removable_transport(const QString &transport);

// One transport for a device that may span several disks.
QString stack_transport(const DeviceAncestry &ancestry);

// The device as the dialogs name it: "/dev/mapper/vgmint-root on /dev/sdb3",
// or the device alone when it is itself the partition or the disk.
QString device_with_partitions(const QString &dev, const DeviceAncestry &ancestry);

// A mounted file system's device as the dialogs show it, with the transport
// its stack is judged by.
struct ShownDevice {
    QString name;      // as device_with_partitions() gives it
    QString transport; // as stack_transport() gives it
    bool operator==(const ShownDevice &) const = default;
};
ShownDevice shown_device(const QString &dev, const DeviceAncestry &ancestry);

// The system running Ostrel: "/" as shown, and whether it sits on soldered eMMC.
struct RunningSystem {
    ShownDevice shown;
    bool soldered_emmc = false;
    QList<PhysicalDisk> disks; // the disks "/" lies on
};
