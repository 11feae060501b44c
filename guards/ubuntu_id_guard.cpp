#include "guards/ubuntu_id_guard.h"

bool refuses_ubuntu_id_install(const QString &root_tran, bool soldered_emmc)
{
    if (root_tran == QLatin1String("mmc"))
        return !soldered_emmc;
    return is_removable_transport(root_tran);
}

QString ubuntu_id_install_refusal(const QString &button, const ShownDevice &root)
{
    const bool card = root.transport == QLatin1String("mmc");
    const QString kind = card ? QStringLiteral("a memory card") : QStringLiteral("a USB drive");
    const QString disk = card ? QStringLiteral("card") : QStringLiteral("drive");
    // Concatenation, not arg(): a device or button text holding "%1" must stay as it is.
    return QStringLiteral("You appear to be booted from ") + kind + QStringLiteral(" (") + root.name +
           QStringLiteral(", ") + root.transport + QStringLiteral(").\n\n\"") + button +
           QStringLiteral("\" runs grub-install with the id 'ubuntu', which belongs to the INTERNAL Mint. From this "
                          "system it would replace the internal Mint's firmware entry with one that starts this ") +
           disk +
           QStringLiteral("'s GRUB and, where the internal drive's ESP is mounted here, overwrite the internal Mint's "
                          "boot loader as well: the internal drive would no longer boot without this ") +
           disk +
           QStringLiteral(".\n\nBoot into the internal Mint first, then run this action.\n\n"
                          "To make the system you are running boot on its own, use button 5 instead.\n\n"
                          "To repair the internal Mint from here, press button 4: it repairs it through a "
                          "chroot.\n\nNothing was changed.");
}

GuardVerdict guard_ubuntu_id_owner(const RunningSystem &running, const QString &button)
{
    if (refuses_ubuntu_id_install(running.shown.transport, running.soldered_emmc))
        return {ubuntu_id_install_refusal(button, running.shown), {}};
    return {};
}

QString detected_setup_lines(const ShownDevice &root, const ShownDevice &esp)
{
    return QStringLiteral("Detected:\n    Running system:  ") + root.name + QStringLiteral("  (") + root.transport +
           QStringLiteral(")\n    ESP:             ") + esp.name + QStringLiteral("  (") + esp.transport +
           QStringLiteral(")\n");
}
