#include "probe/boot_order.h"

#include "exec/shell_quote.h"
#include "probe/boot_tools.h"
#include "probe/efibootmgr_listing.h"
#include "probe/internal_entry.h"

NvramSnapshot parse_nvram_boot_order(const QString &efibootmgr_output, const std::optional<QList<BlockDevice>> &devices)
{
    const FirmwareBoot boot = parse_efibootmgr_listing(efibootmgr_output);
    NvramSnapshot snapshot;
    snapshot.boot_order = boot.order_text;
    if (const FirmwareEntry *entry = internal_mint_entry(boot, devices))
        snapshot.ubuntu_num = entry->num;
    return snapshot;
}

QString restored_boot_order(const QString &ubuntu_num, const QString &original_order)
{
    QStringList order{ubuntu_num};
    for (const QString &piece : original_order.split(QLatin1Char(','))) {
        const QString entry = piece.trimmed();
        if (!entry.isEmpty() && entry != ubuntu_num)
            order << entry;
    }
    return order.join(QLatin1Char(','));
}

QString restore_header(const QStringList &set_order_argv)
{
    return QStringLiteral("\n### Restoring internal drive boot priority\n$ ") + render_argv(set_order_argv) +
           QLatin1Char('\n');
}

QString restore_ok_text(const QString &ubuntu_num, const QString &new_order)
{
    return QStringLiteral("[ OK ] Internal drive (Boot%1) restored to boot priority 1.\nFull boot order: %2\n")
        .arg(ubuntu_num, new_order);
}

QString restore_failed_text(int code)
{
    return QStringLiteral("efibootmgr -o exited %1 -- check boot order manually with button 6.\n").arg(code);
}

std::optional<QString> boot_order_to_restore(const NvramSnapshot &snapshot)
{
    if (!snapshot.boot_order || snapshot.boot_order->isEmpty() || !snapshot.ubuntu_num ||
        snapshot.ubuntu_num->isEmpty())
        return std::nullopt;
    return restored_boot_order(*snapshot.ubuntu_num, *snapshot.boot_order);
}

CommandStep restore_step(const QString &new_order)
{
    return {RESTORE_DESCRIPTION, boot_tools::efibootmgr_set_order(new_order), true};
}
