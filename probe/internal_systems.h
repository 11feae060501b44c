#pragma once

#include <functional>
#include <optional>
#include <variant>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "probe/device_ancestry.h"

// Which Linux systems lie on the machine's internal drives, seen from a system
// that runs from outside them (the USB Mint, a live session), read from lsblk
// without root: every file system a Linux root can be on, on disks that are
// neither the running system's nor removable.

inline const QStringList DEVICE_LISTING_ARGV{QStringLiteral("lsblk"), QStringLiteral("-J"), QStringLiteral("-b"),
                                             QStringLiteral("-o"), QStringLiteral("PATH,TYPE,FSTYPE,LABEL,SIZE")};

// One device of that listing (flat: no NAME column).
struct ListedDevice {
    QString path;
    QString type;
    QString fstype;
    QString label;
    qint64 size = 0; // bytes; 0 when lsblk printed none
    bool operator==(const ListedDevice &) const = default;
};
QList<ListedDevice> parse_device_listing(const QByteArray &lsblk_json);

struct InternalSystem {
    QString device; // "/dev/sda2", "/dev/mapper/vgmint-root"
    QString fstype; // "ext4", "btrfs", "xfs"
    QString label;
    qint64 size = 0;
    ShownDevice shown; // the device with the partitions under it, and their transport
    QStringList disks; // the whole disks under it
    bool operator==(const InternalSystem &) const = default;
};

struct InternalSystemSurvey {
    // Largest first, so that a separate /boot comes after the root beside it.
    QList<InternalSystem> systems;
    // LUKS partitions on internal disks that nothing is opened on.
    QStringList locked;
    // Linux file systems and LUKS partitions whose disks lsblk did not name:
    // whether they are internal is unknown.
    QStringList unreadable;
    // The running system's disks and every removable disk met: the repair must
    // find no ESP of the internal system there.
    QStringList outside_disks;
    bool operator==(const InternalSystemSurvey &) const = default;
};

// `ancestry_of` answers what a device lies on (probe/device_ancestry.h), with
// no disks when lsblk could not tell; `soldered` whether an "mmc" stack is the
// machine's own eMMC rather than a card.
InternalSystemSurvey survey_internal_systems(const QList<ListedDevice> &devices,
                                             const std::function<DeviceAncestry(const QString &)> &ancestry_of,
                                             const QList<PhysicalDisk> &running_disks,
                                             const std::function<bool(const DeviceAncestry &)> &soldered);

// The same, asked of lsblk; or why the drives could not be listed. `root`
// is where /sys is read for eMMC ("" for the real machine).
std::variant<InternalSystemSurvey, QString> probe_internal_systems(const QString &root,
                                                                   const QList<PhysicalDisk> &running_disks);

// The file systems a Mint root can be on.
bool is_linux_root_file_system(const QString &fstype);
