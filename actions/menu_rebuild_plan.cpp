#include "actions/menu_rebuild_plan.h"

#include <QCoreApplication>

#include "probe/boot_tools.h"

QString menu_rebuild_title()
{
    return QCoreApplication::translate("MenuRebuildPlan", "Rebuild boot menu");
}

QString menu_rebuild_tip()
{
    return QCoreApplication::translate("MenuRebuildPlan",
                                       "Tip: if you want the external Mint in the menu, plug the external drive in "
                                       "BEFORE running this. This action rewrites the menu only; it does not touch "
                                       "the EFI bootloader.");
}

CommandSequence menu_rebuild_sequence()
{
    return {{QStringLiteral("update-grub"), boot_tools::update_grub()}};
}
