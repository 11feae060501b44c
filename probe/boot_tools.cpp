#include "probe/boot_tools.h"

namespace boot_tools {

QStringList grub_install_internal(const QString &esp)
{
    return {QStringLiteral("grub-install"), QStringLiteral("--efi-directory=") + esp,
            QStringLiteral("--bootloader-id=") + BOOTLOADER_ID};
}

QStringList grub_install_removable(const QString &esp)
{
    return {QStringLiteral("grub-install"), QStringLiteral("--efi-directory=") + esp, QStringLiteral("--removable")};
}

QStringList update_grub()
{
    return {QStringLiteral("update-grub")};
}

QStringList efibootmgr_list()
{
    return {QStringLiteral("efibootmgr")};
}

QStringList efibootmgr_verbose()
{
    return {QStringLiteral("efibootmgr"), QStringLiteral("-v")};
}

QStringList efibootmgr_set_order(const QString &order)
{
    return {QStringLiteral("efibootmgr"), QStringLiteral("-o"), order};
}

} // namespace boot_tools
