#include "app/busy_cursor.h"
#include "app/main_window.h"
#include "exec/query_failure.h"
#include "exec/tool_query.h"
#include "probe/boot_tools.h"
#include "probe/emmc.h"
#include "probe/findmnt_json.h"
#include "probe/live_session.h"

QString Ostrel::device_of(const QString &mountpoint)
{
    BusyCursor busy;
    return probe_device_of(mountpoint);
}

DeviceAncestry Ostrel::device_ancestry(const QString &dev)
{
    BusyCursor busy;
    return probe_device_ancestry(dev);
}

ShownDevice Ostrel::shown_device_of(const QString &mountpoint)
{
    const QString dev = device_of(mountpoint);
    return shown_device(dev, device_ancestry(dev));
}

RunningSystem Ostrel::running_system()
{
    const QString dev = device_of(QStringLiteral("/"));
    const DeviceAncestry stack = device_ancestry(dev);
    const ShownDevice shown = shown_device(dev, stack);
    // Only "mmc", which a card shares with eMMC, needs the card's own word.
    return {shown, shown.transport == QLatin1String("mmc") && stack_on_soldered_emmc(machine_.root, stack),
            stack.disks};
}

bool Ostrel::live_session(const QString &root_transport)
{
    BusyCursor busy;
    return probe_live_session(root_transport);
}

std::variant<InternalSystemSurvey, QString> Ostrel::internal_systems(const RunningSystem &running)
{
    BusyCursor busy;
    return probe_internal_systems(machine_.root, running.disks);
}

std::variant<QStringList, QString> Ostrel::mounts_under(const QString &dir)
{
    BusyCursor busy;
    const auto result = query_tool(MOUNT_TREE_ARGV);
    if (const std::optional<QString> failure = query_failure(MOUNT_TREE_ARGV, result))
        return *failure;
    return parse_mounts_under(result->out.toUtf8(), dir);
}

QString Ostrel::device_transport(const QString &dev)
{
    BusyCursor busy;
    return probe_device_transport(dev);
}

QList<PartitionCandidate> Ostrel::vfat_partitions_on_disk_of(const QString &dev)
{
    BusyCursor busy;
    return probe_vfat_partitions_on_disk_of(dev);
}

QList<PartitionCandidate> Ostrel::vfat_partitions_on_disks(const DeviceAncestry &stack)
{
    BusyCursor busy;
    return probe_vfat_partitions_on_disks(stack);
}

std::optional<QString> Ostrel::esp_mountpoint()
{
    BusyCursor busy;
    return probe_esp_mountpoint(machine_.path(QStringLiteral("/boot/efi")));
}

NvramSnapshot Ostrel::get_nvram_boot_order()
{
    BusyCursor busy;
    // The listing is parsed whatever efibootmgr's exit status; it is not shown.
    // Only its standard output is read: what efibootmgr complains of on
    // standard error never becomes part of a label.
    const auto listing = query_tool(boot_tools::efibootmgr_list());
    if (!listing)
        return {};
    return parse_nvram_boot_order(listing->out, attached_block_devices());
}

std::optional<QList<BlockDevice>> Ostrel::attached_block_devices()
{
    // The disks tell the internal Mint's entry from the USB drive's own; an
    // lsblk that is missing or answers nothing leaves that unknown, never
    // "detached".
    const auto lsblk = query_tool(BLOCK_DEVICE_COLUMNS_ARGV);
    if (!lsblk || lsblk->code != 0)
        return std::nullopt;
    QList<BlockDevice> devices = parse_lsblk_json(lsblk->out.toUtf8());
    if (devices.isEmpty())
        return std::nullopt;
    return devices;
}
