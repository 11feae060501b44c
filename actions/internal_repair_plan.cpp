#include "actions/internal_repair_plan.h"

#include "guards/ubuntu_id_guard.h"
#include "probe/boot_tools.h"

QString reinstall_internal_no_esp_message()
{
    return QStringLiteral("No ESP is mounted at /boot/efi. Mount your EFI System Partition there first "
                          "(check with 'lsblk -f'), then retry.");
}

QString reinstall_internal_explanation(const QString &esp, const ShownDevice &root, const ShownDevice &esp_device)
{
    return QStringLiteral("Run this while booted into your INTERNAL Mint.\n\n") +
           detected_setup_lines(root, esp_device) + QStringLiteral("\nIt reinstalls GRUB's EFI binary to the ESP at ") +
           esp +
           QStringLiteral(" and refreshes the NVRAM 'ubuntu' entry so the internal drive boots on its own again. "
                          "Then the menu is rebuilt.");
}

QString post_upgrade_no_esp_message()
{
    return QStringLiteral("No ESP is mounted at /boot/efi.\n\n"
                          "Make sure you are booted into the INTERNAL Mint and that the EFI System Partition "
                          "is mounted, then retry.");
}

bool refuses_post_upgrade(const QString &root_tran)
{
    // Button 8 refuses every "mmc" system: its refusal sends soldered eMMC to button 4.
    return refuses_ubuntu_id_install(root_tran, false);
}

QString post_upgrade_refusal(const QString &root_dev, const QString &root_tran)
{
    return root_tran == QLatin1String("mmc") ? post_upgrade_card_refusal(root_dev) : post_upgrade_usb_refusal(root_dev);
}

namespace {

// Button 8 is for the internal Mint itself; from outside it, button 4 repairs it.
const QString BUTTON_4_FROM_OUTSIDE =
    QStringLiteral("\n\nTo repair the internal Mint from here, press button 4: it repairs it through a chroot.");

} // namespace

QString post_upgrade_usb_refusal(const QString &root_dev)
{
    return QStringLiteral("You appear to be booted from a USB drive (%1).\n\n"
                          "Button 8 is meant to repair the INTERNAL drive's GRUB after an upgrade. "
                          "Boot into the internal Mint first, then run this action.\n\n"
                          "To restore the external drive's portable loader, use button 5 instead.")
               .arg(root_dev) +
           BUTTON_4_FROM_OUTSIDE;
}

QString post_upgrade_card_refusal(const QString &root_dev)
{
    return QStringLiteral("You appear to be booted from a memory card (%1).\n\n"
                          "Button 8 is meant to repair the INTERNAL drive's GRUB after an upgrade, and a card can be "
                          "pulled out. Boot into the internal Mint first, then run this action.\n\n"
                          "If this is the machine's built-in eMMC storage rather than a card, use button 4 instead: "
                          "it makes the same repair without this check.\n\n"
                          "To restore the card's portable loader, use button 5 instead.")
               .arg(root_dev) +
           BUTTON_4_FROM_OUTSIDE;
}

QString post_upgrade_explanation(const QString &root_dev, const QString &root_tran, const QString &esp_dev,
                                 const QString &esp_tran)
{
    return QStringLiteral("Run this from the INTERNAL Mint with the external drive connected "
                          "(so all systems appear in the rebuilt menu).\n\n") +
           detected_setup_lines({root_dev, root_tran}, {esp_dev, esp_tran}) +
           QStringLiteral("\n"
                          "This will:\n"
                          "  1. Reinstall GRUB to the internal ESP\n"
                          "  2. Rebuild the boot menu\n\n"
                          "AFTER rebooting and verifying the internal menu is clean,\n"
                          "boot into the external Mint and press button 5 to restore\n"
                          "its portable self-boot loader.");
}

QString post_upgrade_next_step_note()
{
    return QStringLiteral("Internal GRUB repaired and menu rebuilt.\n\n"
                          "NEXT STEP: reboot, verify the menu looks correct,\n"
                          "then boot into the external Mint and press button 5\n"
                          "to restore its portable boot loader.\n");
}

CommandSequence reinstall_internal_sequence(const QString &esp)
{
    return {boot_path_step(QStringLiteral("grub-install (internal ESP)"), boot_tools::grub_install_internal(esp)),
            {QStringLiteral("update-grub"), boot_tools::update_grub()}};
}

CommandSequence post_upgrade_sequence(const QString &esp)
{
    return {boot_path_step(QStringLiteral("Reinstall GRUB to internal ESP"), boot_tools::grub_install_internal(esp)),
            {QStringLiteral("Rebuild boot menu"), boot_tools::update_grub()}};
}
