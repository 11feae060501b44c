#pragma once

#include <QString>
#include <QStringList>

// Every argument vector the program hands to efibootmgr and the GRUB tools is
// built here, so no action spells their arguments on its own.
namespace boot_tools {

inline const QString BOOTLOADER_ID = QStringLiteral("ubuntu");

QStringList grub_install_internal(const QString &esp);  // EFI/ubuntu + NVRAM entry
QStringList grub_install_removable(const QString &esp); // EFI/BOOT/BOOTX64.EFI
QStringList update_grub();
QStringList efibootmgr_list();
QStringList efibootmgr_verbose();
QStringList efibootmgr_set_order(const QString &order);

} // namespace boot_tools
