#include "diagnosis/fallback_fix_judgement.h"

#include <QCoreApplication>

#include "diagnosis/boot_current_finding.h"

std::optional<QString> fallback_fix_refusal(const MachineFacts &facts)
{
    if (!facts.uefi)
        return QCoreApplication::translate(
            "FallbackFixJudgement", "This system was not started through UEFI, so it has no fallback loader to set.");
    if (running_outside(facts))
        return QCoreApplication::translate(
            "FallbackFixJudgement", "This is not the internal Mint: run this from the internal Mint, whose loader in "
                                    "EFI/ubuntu it copies.");
    if (!facts.esp_source)
        return QCoreApplication::translate(
            "FallbackFixJudgement",
            "No ESP is mounted at /boot/efi. Mount your EFI System Partition there first (check "
            "with 'lsblk -f'), then retry.");
    const BlockDevice *esp = device_by_path(facts.devices, facts.esp_source);
    if (!esp)
        return QCoreApplication::translate(
            "FallbackFixJudgement",
            "The drive of the ESP at /boot/efi could not be told, so whether it is the internal "
            "drive's is unknown.");
    if (on_usb(*esp))
        return QCoreApplication::translate(
            "FallbackFixJudgement",
            "The ESP at /boot/efi is on a USB drive: button 5 sets a USB drive's fallback loader.");
    return std::nullopt;
}

std::optional<QString> fallback_fix_reason(const MachineFacts &facts)
{
    if (fallback_fix_refusal(facts))
        return std::nullopt;
    const FirmwareEntry *mint = mint_first_but_started_elsewhere(facts);
    if (!mint)
        return std::nullopt;
    //: %1 and %2 are the number and label of Mint's entry, %3 the number of the entry this start came from
    return QCoreApplication::translate(
               "FallbackFixJudgement",
               "The boot order begins with Boot%1 %2, but this start came from Boot%3: this firmware may "
               "not follow its boot order.")
        .arg(mint->num, mint->label, *facts.firmware.current);
}
