#include "app/main_window.h"
#include "probe/boot_tools.h"

void Ostrel::action_diagnose()
{
    runner_.run_sequence({
        {QStringLiteral("Block devices and filesystems"),
         {QStringLiteral("lsblk"), QStringLiteral("-f"), QStringLiteral("-o"),
          QStringLiteral("NAME,FSTYPE,LABEL,UUID,SIZE,MOUNTPOINT")}},
        {QStringLiteral("UEFI boot entries and order"), boot_tools::efibootmgr_verbose()},
        {QStringLiteral("Where is the ESP mounted?"), {QStringLiteral("findmnt"), QStringLiteral("/boot/efi")}},
        {QStringLiteral("Which install owns EFI/ubuntu on this ESP?"),
         {QStringLiteral("ls"), QStringLiteral("-l"), QStringLiteral("/boot/efi/EFI")}},
        {QStringLiteral("Currently booted root filesystem"), {QStringLiteral("findmnt"), QStringLiteral("/")}},
    });
}

void Ostrel::action_show_menu()
{
    // The pattern is one argument to grep; no shell sees it.
    runner_.run_sequence({
        {QStringLiteral("Menu entries in current grub.cfg"),
         {QStringLiteral("grep"), QStringLiteral("-E"), QStringLiteral("^(menuentry|submenu)"),
          QStringLiteral("/boot/grub/grub.cfg")}},
    });
}
