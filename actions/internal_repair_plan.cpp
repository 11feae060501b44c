#include "actions/internal_repair_plan.h"

#include <QCoreApplication>

#include "guards/ubuntu_id_guard.h"
#include "probe/boot_tools.h"

QString reinstall_internal_button()
{
    return QCoreApplication::translate("InternalRepairPlan", "4. Reinstall GRUB -> internal ESP");
}

QString reinstall_internal_title()
{
    return QCoreApplication::translate("InternalRepairPlan", "Reinstall GRUB to internal ESP");
}

QString post_upgrade_button()
{
    return QCoreApplication::translate("InternalRepairPlan", "8. Post-upgrade GRUB repair");
}

QString post_upgrade_title()
{
    return QCoreApplication::translate("InternalRepairPlan", "Post-upgrade GRUB repair");
}

QString reinstall_internal_no_esp_message()
{
    //: %1 is a command that lists the partitions, 'lsblk -f'.
    return QCoreApplication::translate("InternalRepairPlan",
                                       "No ESP is mounted at /boot/efi. Mount your EFI System Partition there first "
                                       "(check with '%1'), then retry.")
        .arg(QStringLiteral("lsblk -f"));
}

QString reinstall_internal_explanation(const QString &esp, const ShownDevice &root, const ShownDevice &esp_device)
{
    return QCoreApplication::translate("InternalRepairPlan", "Run this while booted into your INTERNAL Mint.") +
           QStringLiteral("\n\n") + detected_setup_lines(root, esp_device) + QLatin1Char('\n') +
           //: %1 is the ESP's mount point, such as /boot/efi; 'ubuntu' is the firmware entry's label.
           QCoreApplication::translate("InternalRepairPlan",
                                       "It reinstalls GRUB's EFI binary to the ESP at %1 and refreshes the NVRAM "
                                       "'ubuntu' entry so the internal drive boots on its own again. Then the menu is "
                                       "rebuilt.")
               .arg(esp);
}

QString post_upgrade_no_esp_message()
{
    return QCoreApplication::translate("InternalRepairPlan",
                                       "No ESP is mounted at /boot/efi.\n\n"
                                       "Make sure you are booted into the INTERNAL Mint and that the EFI System "
                                       "Partition is mounted, then retry.");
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
QString button_4_from_outside()
{
    //: The last paragraph of button 8's refusals, after the reason it refuses.
    return QCoreApplication::translate("InternalRepairPlan",
                                       "To repair the internal Mint from here, press button 4: it repairs it through "
                                       "a chroot.");
}

} // namespace

QString post_upgrade_usb_refusal(const QString &root_dev)
{
    //: %1 is the running system's device, such as /dev/sdb2.
    return QCoreApplication::translate("InternalRepairPlan",
                                       "You appear to be booted from a USB drive (%1).\n\n"
                                       "Button 8 is meant to repair the INTERNAL drive's GRUB after an upgrade. "
                                       "Boot into the internal Mint first, then run this action.\n\n"
                                       "To restore the external drive's portable loader, use button 5 instead.")
               .arg(root_dev) +
           QStringLiteral("\n\n") + button_4_from_outside();
}

QString post_upgrade_card_refusal(const QString &root_dev)
{
    //: %1 is the running system's device, such as /dev/mmcblk0p2.
    return QCoreApplication::translate("InternalRepairPlan",
                                       "You appear to be booted from a memory card (%1).\n\n"
                                       "Button 8 is meant to repair the INTERNAL drive's GRUB after an upgrade, and a "
                                       "card can be pulled out. Boot into the internal Mint first, then run this "
                                       "action.\n\n"
                                       "If this is the machine's built-in eMMC storage rather than a card, use button "
                                       "4 instead: it makes the same repair without this check.\n\n"
                                       "To restore the card's portable loader, use button 5 instead.")
               .arg(root_dev) +
           QStringLiteral("\n\n") + button_4_from_outside();
}

QString post_upgrade_explanation(const QString &root_dev, const QString &root_tran, const QString &esp_dev,
                                 const QString &esp_tran)
{
    return QCoreApplication::translate("InternalRepairPlan",
                                       "Run this from the INTERNAL Mint with the external drive connected "
                                       "(so all systems appear in the rebuilt menu).") +
           QStringLiteral("\n\n") + detected_setup_lines({root_dev, root_tran}, {esp_dev, esp_tran}) +
           QLatin1Char('\n') +
           QCoreApplication::translate("InternalRepairPlan",
                                       "This will:\n"
                                       "  1. Reinstall GRUB to the internal ESP\n"
                                       "  2. Rebuild the boot menu\n\n"
                                       "AFTER rebooting and verifying the internal menu is clean,\n"
                                       "boot into the external Mint and press button 5 to restore\n"
                                       "its portable self-boot loader.");
}

QString post_upgrade_next_step_note()
{
    return QCoreApplication::translate("InternalRepairPlan", "Internal GRUB repaired and menu rebuilt.\n\n"
                                                             "NEXT STEP: reboot, verify the menu looks correct,\n"
                                                             "then boot into the external Mint and press button 5\n"
                                                             "to restore its portable boot loader.") +
           QLatin1Char('\n');
}

CommandSequence reinstall_internal_sequence(const QString &esp)
{
    //: A step's name; %1 is the command, grub-install.
    return {boot_path_step(QCoreApplication::translate("InternalRepairPlan", "%1 (internal ESP)")
                               .arg(QStringLiteral("grub-install")),
                           boot_tools::grub_install_internal(esp)),
            {QStringLiteral("update-grub"), boot_tools::update_grub()}};
}

CommandSequence post_upgrade_sequence(const QString &esp)
{
    return {boot_path_step(QCoreApplication::translate("InternalRepairPlan", "Reinstall GRUB to internal ESP"),
                           boot_tools::grub_install_internal(esp)),
            {QCoreApplication::translate("InternalRepairPlan", "Rebuild boot menu"), boot_tools::update_grub()}};
}
