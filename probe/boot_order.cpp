#include "probe/boot_order.h"

NvramSnapshot parse_nvram_boot_order(const QString &)
{
    return {};
}

QString restored_boot_order(const QString &ubuntu_num, const QString &)
{
    return ubuntu_num;
}
