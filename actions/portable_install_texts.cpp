#include "actions/portable_install_texts.h"

#include "probe/boot_tools.h"

namespace {

bool is_internal(const QString &transport)
{
    return transport != QLatin1String("usb") && transport != QLatin1String("?");
}

} // namespace

RemovableRoute removable_route(const QString &root_tran, const QString &esp_tran)
{
    if (is_internal(root_tran))
        return RemovableRoute::WrongSystem;
    if (is_internal(esp_tran))
        return RemovableRoute::EspSwitch;
    return RemovableRoute::Install;
}

CommandSequence portable_install_sequence(const QString &esp)
{
    return {{QStringLiteral("grub-install --removable"), boot_tools::grub_install_removable(esp)},
            {QStringLiteral("update-grub"), boot_tools::update_grub()}};
}

QString wrong_system_message(const QString &root_dev, const QString &root_tran)
{
    return QStringLiteral("You are currently booted from an INTERNAL drive (%1, %2).\n\n"
                          "This action makes an external USB drive self-booting, and must be run from the Mint "
                          "installed ON that external drive.\n\n"
                          "Reboot, choose the external Mint in the GRUB menu, then press this button again.")
        .arg(root_dev, root_tran);
}

QString portable_install_explanation(const QString &root_dev, const QString &root_tran, const QString &esp_dev,
                                     const QString &esp_tran)
{
    return QStringLiteral("Detected setup:\n    Running system:  %1  (%2)\n    ESP partition:   %3  (%4)\n"
                          "Both should be on the external USB drive.\n\n"
                          "Installs GRUB to the fallback path EFI/BOOT/BOOTX64.EFI on that ESP, making the drive "
                          "self-contained: bootable from any UEFI machine's firmware boot menu (F12).\n\n"
                          "The internal drive's NVRAM boot priority will be automatically preserved so it still "
                          "boots on its own when the external drive is unplugged.")
        .arg(root_dev, root_tran, esp_dev, esp_tran);
}

QString nvram_snapshot_line(const std::optional<QString> &boot_order, const std::optional<QString> &ubuntu_num)
{
    const QString none = QStringLiteral("None");
    return QStringLiteral("\nNVRAM snapshot: BootOrder=%1  ubuntu=Boot%2\n")
        .arg(boot_order.value_or(none), ubuntu_num.value_or(none));
}
