#include "probe/device_ancestry.h"

#include <algorithm>
#include <iterator>

#include <QCoreApplication>

#include "probe/lsblk_json.h"

namespace {

const QString UNKNOWN = QStringLiteral("?");
// In the order a stack over several disks is named by.
const QString REMOVABLE[] = {QStringLiteral("usb"), QStringLiteral("mmc")};

struct Row {
    QString path;
    QString type;
    QString transport;
};

QString transport_of(const QJsonObject &device)
{
    const QString tran = lsblk_text(device, "tran");
    return tran.isEmpty() ? transport_from_subsystems(lsblk_text(device, "subsystems")) : tran;
}

// The rows in lsblk's order. The flat list puts each disk before the
// partition on it and the device last, --tree nests the other way round:
// which row lies on which is read from the names and types, never the order.
void append_rows(const QJsonArray &nodes, QList<Row> &rows)
{
    // By index: range-for over a QJsonArray calls QJsonValueConstRef::concrete
    // in Qt 6.4's headers, which Qt 6.2 (Mint 21) does not have.
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        const QJsonValue node = nodes.at(i);
        const QJsonObject device = node.toObject();
        rows.append({lsblk_text(device, "path"), lsblk_text(device, "type"), transport_of(device)});
        append_rows(lsblk_children(device), rows);
    }
}

bool is_disk(const Row &row)
{
    return row.type == QLatin1String("disk");
}

// The kernel names a disk's partitions after it: "sda1", and with a "p" when
// the disk's name ends in a digit, "nvme0n1p2", "mmcblk0p2". An md array's
// partitions ("md0p1") lie on no disk of type "disk" and never match.
bool is_partition_of(const QString &partition, const QString &disk)
{
    if (disk.isEmpty() || !partition.startsWith(disk))
        return false;
    QStringView number = QStringView(partition).mid(disk.size());
    if (number.startsWith(QLatin1Char('p')))
        number = number.mid(1);
    return !number.isEmpty() && std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); });
}

bool has_transport(const DeviceAncestry &ancestry, const QString &transport)
{
    return std::any_of(ancestry.disks.begin(), ancestry.disks.end(),
                       [&](const PhysicalDisk &disk) { return disk.transport == transport; });
}

} // namespace

DeviceAncestry parse_device_ancestry(const QByteArray &lsblk_json)
{
    QList<Row> rows;
    append_rows(lsblk_devices(lsblk_json), rows);
    DeviceAncestry ancestry;
    for (const Row &row : rows) {
        if (is_disk(row) && !ancestry.disks.contains(PhysicalDisk{row.path, row.transport}))
            ancestry.disks.append({row.path, row.transport});
    }
    for (const Row &row : rows) {
        if (row.type != QLatin1String("part") || ancestry.partitions.contains(row.path))
            continue;
        if (std::any_of(ancestry.disks.begin(), ancestry.disks.end(),
                        [&](const PhysicalDisk &disk) { return is_partition_of(row.path, disk.path); }))
            ancestry.partitions.append(row.path);
    }
    return ancestry;
}

QString transport_from_subsystems(const QString &subsystems)
{
    const QStringList chain = subsystems.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // USB first: a card reader or an enclosure on USB can be pulled out whatever sits in it.
    for (const char *transport : {"usb", "mmc", "virtio", "nvme"}) {
        if (chain.contains(QLatin1String(transport)))
            return QString::fromLatin1(transport);
    }
    return UNKNOWN;
}

bool is_removable_transport(const QString &transport)
{
    return std::find(std::begin(REMOVABLE), std::end(REMOVABLE), transport) != std::end(REMOVABLE);
}

QString stack_transport(const DeviceAncestry &ancestry)
{
    if (ancestry.disks.isEmpty())
        return UNKNOWN;
    // A volume group or array that reaches a USB disk stops booting when that
    // disk is unplugged: the internal entry must never be pointed at it. An SD
    // card can be pulled out the same way.
    for (const QString &removable : REMOVABLE) {
        if (has_transport(ancestry, removable))
            return removable;
    }
    if (has_transport(ancestry, UNKNOWN))
        return UNKNOWN;
    // Only internal kinds are left; the first disk speaks for them.
    return ancestry.disks.first().transport;
}

QString device_with_partitions(const QString &dev, const DeviceAncestry &ancestry)
{
    QStringList beside = ancestry.partitions;
    if (beside.isEmpty()) {
        for (const PhysicalDisk &disk : ancestry.disks)
            beside.append(disk.path);
    }
    beside.removeAll(dev);
    if (beside.isEmpty())
        return dev;
    //: A device and what it is built on: "/dev/mapper/vg-root on /dev/nvme0n1p3, /dev/sda1"
    return QCoreApplication::translate("DeviceAncestry", "%1 on %2").arg(dev, beside.join(QStringLiteral(", ")));
}

ShownDevice shown_device(const QString &dev, const DeviceAncestry &ancestry)
{
    return {device_with_partitions(dev, ancestry), stack_transport(ancestry)};
}
