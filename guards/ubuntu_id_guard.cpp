#include "guards/ubuntu_id_guard.h"

#include <QCoreApplication>

bool refuses_ubuntu_id_install(const QString &root_tran, bool soldered_emmc)
{
    if (root_tran == QLatin1String("mmc"))
        return !soldered_emmc;
    return is_removable_transport(root_tran);
}

QString ubuntu_id_install_refusal(const QString &button, const ShownDevice &root)
{
    // One arg() call fills every placeholder at once: a device or button text holding "%1" stays as it is.
    if (root.transport == QLatin1String("mmc"))
        //: %1 is a device such as /dev/mmcblk0p2, %2 its transport (mmc), %3 a button's label
        return QCoreApplication::translate(
                   "UbuntuIdGuard",
                   "You appear to be booted from a memory card (%1, %2).\n\n\"%3\" runs grub-install with the id "
                   "'ubuntu', which belongs to the INTERNAL Mint. From this system it would replace the internal "
                   "Mint's firmware entry with one that starts this card's GRUB and, where the internal drive's ESP is "
                   "mounted here, overwrite the internal Mint's boot loader as well: the internal drive would no "
                   "longer boot without this card.\n\nBoot into the internal Mint first, then run this action.\n\nTo "
                   "make the system you are running boot on its own, use button 5 instead.\n\nTo repair the internal "
                   "Mint from here, press button 4: it repairs it through a chroot.\n\nNothing was changed.")
            .arg(root.name, root.transport, button);
    //: %1 is a device such as /dev/sdb2, %2 its transport (usb), %3 a button's label
    return QCoreApplication::translate(
               "UbuntuIdGuard",
               "You appear to be booted from a USB drive (%1, %2).\n\n\"%3\" runs grub-install with the id 'ubuntu', "
               "which belongs to the INTERNAL Mint. From this system it would replace the internal Mint's firmware "
               "entry with one that starts this drive's GRUB and, where the internal drive's ESP is mounted here, "
               "overwrite the internal Mint's boot loader as well: the internal drive would no longer boot without "
               "this drive.\n\nBoot into the internal Mint first, then run this action.\n\nTo make the system you "
               "are running boot on its own, use button 5 instead.\n\nTo repair the internal Mint from here, press "
               "button 4: it repairs it through a chroot.\n\nNothing was changed.")
        .arg(root.name, root.transport, button);
}

GuardVerdict guard_ubuntu_id_owner(const RunningSystem &running, const QString &button)
{
    if (refuses_ubuntu_id_install(running.shown.transport, running.soldered_emmc))
        return {ubuntu_id_install_refusal(button, running.shown), {}};
    return {};
}

QString detected_setup_lines(const ShownDevice &root, const ShownDevice &esp)
{
    //: %1 and %3 are devices such as /dev/nvme0n1p2, %2 and %4 their transports (nvme, usb, ...);
    //: the two devices are meant to line up under each other
    return QCoreApplication::translate("UbuntuIdGuard", "Detected:\n    Running system:  %1  (%2)\n"
                                                        "    ESP:             %3  (%4)\n")
        .arg(root.name, root.transport, esp.name, esp.transport);
}
