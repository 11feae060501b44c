#include "app/busy_cursor.h"
#include "app/main_window.h"
#include "exec/tool_query.h"
#include "probe/boot_tools.h"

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
    const auto listing = query_tool(boot_tools::efibootmgr_list());
    return listing ? parse_nvram_boot_order(listing->out) : NvramSnapshot{};
}
