#include "actions/windows_once_plan.h"

#include "diagnosis/windows_presence.h"

std::optional<FirmwareEntry> windows_entry_to_start(const MachineFacts &facts)
{
    for (const FirmwareEntry &entry : facts.firmware.entries) {
        if (entry_shows_windows(entry, facts))
            return entry;
    }
    return std::nullopt;
}

QString no_windows_entry_message(const MachineFacts &facts)
{
    if (!facts.uefi)
        return QStringLiteral("This system did not start through UEFI, so the firmware's boot entries cannot be "
                              "used from here. Nothing was changed.");
    if (facts.firmware_unreadable)
        return QStringLiteral("The firmware's boot entries could not be read (%1), so no entry can be chosen. "
                              "Nothing was changed.")
            .arg(*facts.firmware_unreadable);
    if (facts.devices_unreadable)
        return QStringLiteral("The block devices could not be read (%1), so whether Windows' firmware entry starts a "
                              "drive that is there is not known. Nothing was changed.")
            .arg(*facts.devices_unreadable);
    return QStringLiteral("The firmware has no entry that starts Windows on an attached drive (an active \"Windows "
                          "Boot Manager\" entry), so there is nothing to start once. Nothing was changed.");
}

CommandSequence windows_once_sequence(const FirmwareEntry &windows)
{
    return {{QStringLiteral("Start ") + windows.label + QStringLiteral(" at the next start only"),
             {QStringLiteral("efibootmgr"), QStringLiteral("-n"), windows.num}}};
}

QString windows_once_explanation(const FirmwareEntry &windows)
{
    return QStringLiteral("The firmware starts Boot") + windows.num + QLatin1Char(' ') + windows.label +
           QStringLiteral(" at the next start only (efibootmgr -n sets BootNext, which the firmware clears when it "
                          "uses it); the start after that follows the boot order again. The boot order and the boot "
                          "loaders are not changed.");
}

QString restart_now_question(const FirmwareEntry &windows)
{
    return QStringLiteral("The next start goes to ") + windows.label +
           QStringLiteral(". Restart the computer now? Save your work in other programs first.");
}

CommandSequence restart_sequence()
{
    return {{QStringLiteral("Restart the computer"), {QStringLiteral("systemctl"), QStringLiteral("reboot")}}};
}
