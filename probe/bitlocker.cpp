#include "probe/bitlocker.h"

#include <QCoreApplication>

#include "exec/query_failure.h"
#include "exec/tool_query.h"

QStringList bitlocker_partitions(const QList<BlockDevice> &devices)
{
    QStringList partitions;
    for (const BlockDevice &device : devices) {
        if (device.fstype.compare(QLatin1String("BitLocker"), Qt::CaseInsensitive) == 0)
            partitions.append(device.path);
    }
    return partitions;
}

BitLockerScan probe_bitlocker()
{
    std::optional<ProcessResult> result;
    try {
        result = query_tool(BLOCK_DEVICE_COLUMNS_ARGV);
    } catch (const ToolStartError &failure) {
        return BitLockerScan::unknown(QString::fromLocal8Bit(failure.what()));
    }
    if (const std::optional<QString> why = query_failure(BLOCK_DEVICE_COLUMNS_ARGV, result))
        return BitLockerScan::unknown(*why);
    const QList<BlockDevice> devices = parse_lsblk_json(result->out.toUtf8());
    if (devices.isEmpty())
        return BitLockerScan::unknown(QCoreApplication::translate("Bitlocker", "lsblk listed no block device"));
    return BitLockerScan::found(bitlocker_partitions(devices));
}
