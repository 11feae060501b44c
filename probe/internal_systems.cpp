#include "probe/internal_systems.h"

#include <algorithm>

#include <QCoreApplication>

#include "exec/query_failure.h"
#include "exec/tool_query.h"
#include "probe/disk_probes.h"
#include "probe/emmc.h"
#include "probe/lsblk_json.h"

namespace {

const QString LUKS = QStringLiteral("crypto_LUKS");

bool is_outside(const PhysicalDisk &disk, const QList<PhysicalDisk> &running_disks, bool soldered)
{
    for (const PhysicalDisk &running : running_disks) {
        if (running.path == disk.path)
            return true;
    }
    if (disk.transport == QLatin1String("mmc"))
        return !soldered;
    return is_removable_transport(disk.transport);
}

void add_once(QStringList &list, const QString &item)
{
    if (!list.contains(item))
        list << item;
}

QStringList disk_paths(const DeviceAncestry &ancestry)
{
    QStringList paths;
    for (const PhysicalDisk &disk : ancestry.disks)
        paths << disk.path;
    return paths;
}

} // namespace

bool is_linux_root_file_system(const QString &fstype)
{
    return fstype == QLatin1String("ext4") || fstype == QLatin1String("btrfs") || fstype == QLatin1String("xfs");
}

QList<ListedDevice> parse_device_listing(const QByteArray &lsblk_json)
{
    QList<ListedDevice> devices;
    const QJsonArray nodes = lsblk_devices(lsblk_json);
    // By index: Qt 6.2 (Mint 21) lacks what range-for over a QJsonArray needs in Qt 6.4's headers.
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        const QJsonObject device = nodes.at(i).toObject();
        devices.append({lsblk_text(device, "path"), lsblk_text(device, "type"), lsblk_text(device, "fstype"),
                        lsblk_text(device, "label"), device.value(QLatin1String("size")).toVariant().toLongLong()});
    }
    return devices;
}

InternalSystemSurvey survey_internal_systems(const QList<ListedDevice> &devices,
                                             const std::function<DeviceAncestry(const QString &)> &ancestry_of,
                                             const QList<PhysicalDisk> &running_disks,
                                             const std::function<bool(const DeviceAncestry &)> &soldered)
{
    InternalSystemSurvey survey;
    for (const PhysicalDisk &disk : running_disks)
        add_once(survey.outside_disks, disk.path);
    QStringList opened; // LUKS partitions something is opened on
    QStringList luks_partitions;
    QStringList seen; // a volume over two disks is listed under each
    for (const ListedDevice &device : devices) {
        if (seen.contains(device.path))
            continue;
        seen << device.path;
        const bool crypt = device.type == QLatin1String("crypt");
        const bool luks = device.fstype == LUKS;
        const bool root_fs = is_linux_root_file_system(device.fstype);
        if (!crypt && !luks && !root_fs)
            continue;
        const DeviceAncestry ancestry = ancestry_of(device.path);
        if (crypt) {
            for (const QString &partition : ancestry.partitions)
                add_once(opened, partition);
        }
        if (!luks && !root_fs)
            continue;
        if (ancestry.disks.isEmpty()) {
            survey.unreadable << device.path;
            continue;
        }
        const bool on_soldered = soldered(ancestry);
        bool outside = false;
        for (const PhysicalDisk &disk : ancestry.disks) {
            if (is_outside(disk, running_disks, on_soldered)) {
                outside = true;
                add_once(survey.outside_disks, disk.path);
            }
        }
        if (outside)
            continue;
        if (luks)
            luks_partitions << device.path;
        else
            survey.systems.append({device.path, device.fstype, device.label, device.size,
                                   shown_device(device.path, ancestry), disk_paths(ancestry)});
    }
    for (const QString &partition : luks_partitions) {
        if (!opened.contains(partition))
            survey.locked << partition;
    }
    std::stable_sort(survey.systems.begin(), survey.systems.end(),
                     [](const InternalSystem &a, const InternalSystem &b) { return a.size > b.size; });
    return survey;
}

std::variant<InternalSystemSurvey, QString> probe_internal_systems(const QString &root,
                                                                   const QList<PhysicalDisk> &running_disks)
{
    const auto listing = query_tool(DEVICE_LISTING_ARGV);
    if (const std::optional<QString> failure = query_failure(DEVICE_LISTING_ARGV, listing))
        return *failure;
    const QList<ListedDevice> devices = parse_device_listing(listing->out.toUtf8());
    if (devices.isEmpty())
        return QCoreApplication::translate("InternalSystems", "lsblk listed no devices");
    return survey_internal_systems(
        devices, [](const QString &dev) { return probe_device_ancestry(dev); }, running_disks,
        [&root](const DeviceAncestry &stack) { return stack_on_soldered_emmc(root, stack); });
}
