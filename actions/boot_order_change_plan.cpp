#include "actions/boot_order_change_plan.h"

#include <QCoreApplication>
#include <QStringList>

#include "probe/boot_tools.h"

namespace {

// Spelled out rather than QChar::isDigit / isLetter, which also accept
// full-width and Arabic-Indic digits that efibootmgr would not take.
bool is_hex_character(QChar c)
{
    return QStringLiteral("0123456789ABCDEFabcdef").contains(c);
}

} // namespace

QString boot_order_input_title()
{
    return QCoreApplication::translate("BootOrderChangePlan", "Change boot order");
}

QString boot_order_confirm_title()
{
    return QCoreApplication::translate("BootOrderChangePlan", "Change UEFI boot order");
}

QString boot_order_listing_header()
{
    return QStringLiteral("\n### %1\n").arg(QCoreApplication::translate("BootOrderChangePlan", "Current UEFI entries"));
}

QString efibootmgr_missing_message()
{
    return QCoreApplication::translate("BootOrderChangePlan", "efibootmgr is not installed.");
}

QString boot_order_prompt()
{
    //: BootOrder is the firmware variable's name; the numbers are what the user types.
    return QCoreApplication::translate("BootOrderChangePlan",
                                       "Current entries are shown in the log.\n\n"
                                       "Enter the new BootOrder as comma-separated 4-digit numbers,\n"
                                       "first = highest priority. Example:  0001,0000,0003");
}

QString invalid_boot_order_message()
{
    return QCoreApplication::translate(
        "BootOrderChangePlan",
        "That doesn't look like a valid BootOrder (expected comma-separated 4-digit hex numbers).");
}

QString efibootmgr_failed_message(const QString &error)
{
    //: %1 is efibootmgr's own error message, on the lines below.
    return QCoreApplication::translate("BootOrderChangePlan", "efibootmgr failed:\n%1").arg(error.trimmed());
}

std::optional<QString> boot_order_from_input(const QString &typed)
{
    QString order = typed;
    order.remove(QLatin1Char(' '));
    for (const QString &piece : order.split(QLatin1Char(','))) {
        if (piece.size() != 4)
            return std::nullopt;
        for (const QChar c : piece) {
            if (!is_hex_character(c))
                return std::nullopt;
        }
    }
    return order;
}

CommandSequence boot_order_sequence(const QString &order)
{
    return {{QStringLiteral("efibootmgr -o"), boot_tools::efibootmgr_set_order(order)}};
}
