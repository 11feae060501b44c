#include "actions/windows_once_plan.h"

#include <QCoreApplication>

#include "diagnosis/windows_presence.h"

QString windows_once_action()
{
    return QCoreApplication::translate("WindowsOncePlan", "Restart into Windows once\u2026");
}

QString windows_once_title()
{
    return QCoreApplication::translate("WindowsOncePlan", "Start Windows at the next restart only?");
}

QString restart_now_title()
{
    return QCoreApplication::translate("WindowsOncePlan", "Restart now?");
}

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
        return QCoreApplication::translate("WindowsOncePlan",
                                           "This system did not start through UEFI, so the firmware's boot entries "
                                           "cannot be used from here. Nothing was changed.");
    if (facts.firmware_unreadable)
        //: %1 says why, as efibootmgr or the system told it.
        return QCoreApplication::translate("WindowsOncePlan",
                                           "The firmware's boot entries could not be read (%1), so no entry can be "
                                           "chosen. Nothing was changed.")
            .arg(*facts.firmware_unreadable);
    if (facts.devices_unreadable)
        //: %1 says why, as lsblk or the system told it.
        return QCoreApplication::translate("WindowsOncePlan",
                                           "The block devices could not be read (%1), so whether Windows' firmware "
                                           "entry starts a drive that is there is not known. Nothing was changed.")
            .arg(*facts.devices_unreadable);
    //: "Windows Boot Manager" is the label Windows gives its firmware entry.
    return QCoreApplication::translate("WindowsOncePlan",
                                       "The firmware has no entry that starts Windows on an attached drive (an active "
                                       "\"Windows Boot Manager\" entry), so there is nothing to start once. Nothing "
                                       "was changed.");
}

CommandSequence windows_once_sequence(const FirmwareEntry &windows)
{
    //: A step's name; %1 is the firmware entry's label, such as Windows Boot Manager.
    return {{QCoreApplication::translate("WindowsOncePlan", "Start %1 at the next start only").arg(windows.label),
             {QStringLiteral("efibootmgr"), QStringLiteral("-n"), windows.num}}};
}

QString windows_once_explanation(const FirmwareEntry &windows)
{
    //: Boot%1 %2 names the firmware entry, such as Boot0000 Windows Boot Manager; BootNext is the firmware
    //: variable's name.
    return QCoreApplication::translate("WindowsOncePlan",
                                       "The firmware starts Boot%1 %2 at the next start only (efibootmgr -n sets "
                                       "BootNext, which the firmware clears when it uses it); the start after that "
                                       "follows the boot order again. The boot order and the boot loaders are not "
                                       "changed.")
        .arg(windows.num, windows.label);
}

QString restart_now_question(const FirmwareEntry &windows)
{
    //: %1 is the firmware entry's label, such as Windows Boot Manager.
    return QCoreApplication::translate("WindowsOncePlan",
                                       "The next start goes to %1. Restart the computer now? Save your work in other "
                                       "programs first.")
        .arg(windows.label);
}

CommandSequence restart_sequence()
{
    return {{QCoreApplication::translate("WindowsOncePlan", "Restart the computer"),
             {QStringLiteral("systemctl"), QStringLiteral("reboot")}}};
}
