#include "probe/boot_order.h"

#include <algorithm>

#include "exec/shell_quote.h"
#include "probe/boot_tools.h"

namespace {

bool is_hex_digit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

} // namespace

// Reads a listing such as
//   BootCurrent: 0001
//   BootOrder: 0000,0001,2001
//   Boot0000* Windows Boot Manager	HD(1,GPT,...)/File(\EFI\Microsoft\Boot\bootmgfw.efi)
//   Boot0001* ubuntu	HD(1,GPT,...)/File(\EFI\ubuntu\shimx64.efi)
// Both tests run on every line and a later match wins, so with several active
// "ubuntu" entries the last one listed is taken.
NvramSnapshot parse_nvram_boot_order(const QString &efibootmgr_output)
{
    NvramSnapshot snapshot;
    for (const QString &line : efibootmgr_output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("BootOrder:")))
            snapshot.boot_order = line.mid(line.indexOf(QLatin1Char(':')) + 1).trimmed();
        if (line.startsWith(QLatin1String("Boot")) && line.contains(QLatin1Char('*')) &&
            line.contains(QLatin1String("ubuntu"), Qt::CaseInsensitive)) {
            const QString number = line.mid(4, 4);
            if (number.size() == 4 && std::all_of(number.begin(), number.end(), is_hex_digit))
                snapshot.ubuntu_num = number;
        }
    }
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
