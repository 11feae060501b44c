#include "probe/boot_order.h"

#include <QCoreApplication>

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

QString restore_description()
{
    return QCoreApplication::translate("BootOrder", "Restoring internal drive boot priority");
}

QString no_ubuntu_entry_warning()
{
    return QCoreApplication::translate("BootOrder",
                                       "Could not identify internal ubuntu NVRAM entry -- boot order not adjusted. "
                                       "Use button 6 if needed.") +
           QLatin1Char('\n');
}

QString efibootmgr_not_found_text()
{
    //: %1 is the program efibootmgr
    return QCoreApplication::translate("BootOrder", "%1 not found.").arg(QStringLiteral("efibootmgr")) +
           QLatin1Char('\n');
}

QString restore_header(const QStringList &set_order_argv)
{
    return QStringLiteral("\n### %1\n$ %2\n").arg(restore_description(), render_argv(set_order_argv));
}

// "[ OK ]" is the log's own mark and BootNNNN the firmware's name of the entry: neither is translated.
QString restore_ok_text(const QString &ubuntu_num, const QString &new_order)
{
    //: %1 is the mark "[ OK ]", %2 a firmware entry such as Boot0001, %3 the firmware's boot order such as 0001,0000
    return QCoreApplication::translate("BootOrder",
                                       "%1 Internal drive (%2) restored to boot priority 1.\nFull boot order: %3")
               .arg(QStringLiteral("[ OK ]"), QStringLiteral("Boot") + ubuntu_num, new_order) +
           QLatin1Char('\n');
}

QString restore_failed_text(int code)
{
    //: %1 is the command efibootmgr -o, %2 its exit status
    return QCoreApplication::translate("BootOrder", "%1 exited %2 -- check boot order manually with button 6.")
               .arg(QStringLiteral("efibootmgr -o"), QString::number(code)) +
           QLatin1Char('\n');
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
    return {restore_description(), boot_tools::efibootmgr_set_order(new_order), true};
}
