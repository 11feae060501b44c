#include "probe/emmc.h"

#include <QFile>
#include <QFileInfo>

bool is_soldered_emmc(const QString &root, const QString &disk_path)
{
    QFile type(root + QStringLiteral("/sys/block/") + QFileInfo(disk_path).fileName() + QStringLiteral("/device/type"));
    return type.open(QIODevice::ReadOnly) && type.read(16).trimmed() == "MMC";
}

bool stack_on_soldered_emmc(const QString &root, const DeviceAncestry &stack)
{
    if (stack.disks.isEmpty())
        return false;
    for (const PhysicalDisk &disk : stack.disks)
        if (!is_soldered_emmc(root, disk.path))
            return false;
    return true;
}
