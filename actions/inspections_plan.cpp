#include "actions/inspections_plan.h"

#include <QCoreApplication>

#include "probe/boot_tools.h"

CommandSequence diagnose_sequence()
{
    return {
        {QCoreApplication::translate("InspectionsPlan", "Block devices and filesystems"),
         {QStringLiteral("lsblk"), QStringLiteral("-f"), QStringLiteral("-o"),
          QStringLiteral("NAME,FSTYPE,LABEL,UUID,SIZE,MOUNTPOINT")}},
        {QCoreApplication::translate("InspectionsPlan", "UEFI boot entries and order"),
         boot_tools::efibootmgr_verbose()},
        {QCoreApplication::translate("InspectionsPlan", "Where is the ESP mounted?"),
         {QStringLiteral("findmnt"), QStringLiteral("/boot/efi")}},
        {QCoreApplication::translate("InspectionsPlan", "Which install owns EFI/ubuntu on this ESP?"),
         {QStringLiteral("ls"), QStringLiteral("-l"), QStringLiteral("/boot/efi/EFI")}},
        {QCoreApplication::translate("InspectionsPlan", "Currently booted root filesystem"),
         {QStringLiteral("findmnt"), QStringLiteral("/")}},
    };
}

CommandSequence show_menu_sequence()
{
    // The pattern is one argument to grep; no shell sees it.
    return {{QCoreApplication::translate("InspectionsPlan", "Menu entries in current grub.cfg"),
             {QStringLiteral("grep"), QStringLiteral("-E"), QStringLiteral("^(menuentry|submenu)"),
              QStringLiteral("/boot/grub/grub.cfg")}}};
}
