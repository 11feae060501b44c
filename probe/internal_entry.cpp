#include "probe/internal_entry.h"

#include "probe/boot_tools.h"

namespace {

bool is_mint_label(const FirmwareEntry &entry)
{
    return entry.label.compare(boot_tools::BOOTLOADER_ID, Qt::CaseInsensitive) == 0;
}

// BootOrder position; entries missing from it rank after every listed one.
qsizetype order_rank(const FirmwareBoot &boot, const FirmwareEntry &entry)
{
    for (qsizetype i = 0; i < boot.order.size(); ++i)
        if (boot.order.at(i).compare(entry.num, Qt::CaseInsensitive) == 0)
            return i;
    return boot.order.size();
}

} // namespace

EntryPlace entry_place(const FirmwareEntry &entry, const std::optional<QList<BlockDevice>> &devices)
{
    if (!entry.partuuid || !devices)
        return EntryPlace::Unknown;
    const BlockDevice *device = device_by_partuuid(*devices, *entry.partuuid);
    if (!device)
        return EntryPlace::Detached;
    return on_usb(*device) ? EntryPlace::Usb : EntryPlace::Internal;
}

const FirmwareEntry *internal_mint_entry(const FirmwareBoot &boot, const std::optional<QList<BlockDevice>> &devices)
{
    const FirmwareEntry *best = nullptr;
    bool best_internal = false;
    qsizetype best_rank = 0;
    for (const FirmwareEntry &entry : boot.entries) {
        if (!entry.active || !is_mint_label(entry))
            continue;
        const EntryPlace place = entry_place(entry, devices);
        if (place == EntryPlace::Usb || place == EntryPlace::Detached)
            continue;
        const bool internal = place == EntryPlace::Internal;
        const qsizetype rank = order_rank(boot, entry);
        // Strictly better only: of equals the one listed first stays.
        if (!best || (internal && !best_internal) || (internal == best_internal && rank < best_rank)) {
            best = &entry;
            best_internal = internal;
            best_rank = rank;
        }
    }
    return best;
}
