#include "diagnosis/mint_entry.h"

#include "probe/boot_tools.h"
#include "probe/internal_entry.h"

namespace {

bool is_ubuntu(const FirmwareEntry &entry)
{
    return entry.active && entry.label.compare(boot_tools::BOOTLOADER_ID, Qt::CaseInsensitive) == 0;
}

// The partition of the ESP at /boot/efi, when this is the internal Mint and it is known.
std::optional<QString> mounted_esp_partuuid(const MachineFacts &facts)
{
    if (facts.devices_unreadable || running_from_usb(facts))
        return std::nullopt;
    const BlockDevice *esp = device_by_path(facts.devices, facts.esp_source);
    if (!esp || esp->partuuid.isEmpty() || on_usb(*esp))
        return std::nullopt;
    return esp->partuuid;
}

std::optional<QList<BlockDevice>> known_devices(const MachineFacts &facts)
{
    if (facts.devices_unreadable)
        return std::nullopt;
    return facts.devices;
}

} // namespace

const FirmwareEntry *this_mint_entry(const MachineFacts &facts)
{
    if (const std::optional<QString> esp = mounted_esp_partuuid(facts)) {
        // In boot order: of two entries for this ESP the one the firmware tries first.
        for (const QString &num : facts.firmware.order) {
            for (const FirmwareEntry &entry : facts.firmware.entries) {
                if (entry.num.compare(num, Qt::CaseInsensitive) == 0 && is_ubuntu(entry) && entry.partuuid == esp)
                    return &entry;
            }
        }
        for (const FirmwareEntry &entry : facts.firmware.entries) {
            if (is_ubuntu(entry) && entry.partuuid == esp)
                return &entry;
        }
    }
    return internal_mint_entry(facts.firmware, known_devices(facts));
}

const FirmwareEntry *other_esp_ubuntu_entry(const MachineFacts &facts)
{
    const std::optional<QString> esp = mounted_esp_partuuid(facts);
    const FirmwareEntry *mint = this_mint_entry(facts);
    if (!esp || !mint || mint->partuuid != esp)
        return nullptr;
    for (const FirmwareEntry &entry : facts.firmware.entries) {
        if (is_ubuntu(entry) && entry.partuuid && entry.partuuid != esp &&
            device_by_partuuid(facts.devices, *entry.partuuid))
            return &entry;
    }
    return nullptr;
}
