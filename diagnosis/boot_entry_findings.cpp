#include "diagnosis/boot_entry_findings.h"

#include "diagnosis/mint_entry.h"
#include "diagnosis/summary_lines.h"
#include "probe/boot_order.h"
#include "probe/boot_tools.h"
#include "probe/internal_entry.h"

namespace {

bool is_mint_label(const FirmwareEntry &entry)
{
    return entry.label.compare(boot_tools::BOOTLOADER_ID, Qt::CaseInsensitive) == 0;
}

std::optional<QList<BlockDevice>> known_devices(const MachineFacts &facts)
{
    if (facts.devices_unreadable)
        return std::nullopt;
    return facts.devices;
}

// "internal ESP (sda1)"
QString place_of(const BlockDevice &device)
{
    return QStringLiteral("%1 %2 (%3)")
        .arg(on_usb(device) ? QStringLiteral("USB") : QStringLiteral("internal"),
             is_esp_partition(device) ? QStringLiteral("ESP") : QStringLiteral("partition"), short_name(device.path));
}

// The place, then the loader file when the entry names one.
QString place_and_file(const QString &place, const QString &file)
{
    return file.isEmpty() ? place : place + QStringLiteral(", ") + file;
}

LogLine entry_on_mounted_esp(const QString &head, const QString &place, const FirmwareEntry &entry,
                             const MachineFacts &facts)
{
    const QString file = entry.file.value_or(QString());
    const QString where = place_and_file(place, file);
    if (file.isEmpty())
        return finding::ok(head + where + QStringLiteral(" (the entry names no file)"));
    if (!facts.esp_readable)
        return finding::ok(head + where + QStringLiteral(" (not checked: only root can read that ESP)"));
    if (facts.present_entry_files.contains(file))
        return finding::ok(head + where + QStringLiteral(" present"));
    // From outside the internal Mint, button 4 repairs it through a chroot.
    if (is_mint_label(entry))
        return finding::err(head + QStringLiteral("%1, but %2 is missing there: this entry cannot boot. → press 4%3 "
                                                  "(it reinstalls GRUB and renews the entry).")
                                       .arg(place, file, running_outside(facts) ? PRESS_4_FROM_OUTSIDE : QString()));
    return finding::warn(head + QStringLiteral("%1, but %2 is missing there: a stale entry that cannot boot. → "
                                               "harmless while it does not boot first (see the boot order below).")
                                    .arg(place, file));
}

LogLine entry_finding(const FirmwareEntry &entry, const MachineFacts &facts)
{
    const QString head = QStringLiteral("Boot%1 %2 → ").arg(entry.num, entry.label);
    const QString file = entry.file.value_or(QString());
    switch (entry_place(entry, known_devices(facts))) {
    case EntryPlace::Unknown:
        return finding::ok(head + (file.isEmpty() ? QStringLiteral("a partition") : file) +
                           QStringLiteral(" (not checked: the block devices could not be read)"));
    case EntryPlace::Detached:
        return finding::warn(head + QStringLiteral("a partition that is not attached (stale, unless that drive is "
                                                   "unplugged now). → plug that drive in, or leave it: the firmware "
                                                   "skips it."));
    case EntryPlace::Internal:
    case EntryPlace::Usb:
        break;
    }
    const BlockDevice *device = device_by_partuuid(facts.devices, *entry.partuuid);
    const QString place = place_of(*device);
    const QString where = place_and_file(place, file);
    const BlockDevice *esp_device = device_by_path(facts.devices, facts.esp_source);
    if (esp_device && device->path == esp_device->path)
        return entry_on_mounted_esp(head, place, entry, facts);
    if (facts.mounts_unreadable)
        return finding::ok(head + where + QStringLiteral(" (not checked: the mount table could not be read)"));
    return finding::ok(head + where + QStringLiteral(" (not checked: that ESP is not mounted)"));
}

LogLine boot_order_finding(const FirmwareBoot &firmware, const FirmwareEntry &mint)
{
    if (firmware.order.isEmpty())
        return finding::warn(QStringLiteral("The firmware has no boot order. → press 6 and enter %1").arg(mint.num));
    const QString first = firmware.order.first();
    const QString order = restored_boot_order(mint.num, firmware.order.join(QLatin1Char(',')));
    const FirmwareEntry *first_entry = nullptr;
    for (const FirmwareEntry &entry : firmware.entries)
        if (same_entry_number(entry.num, first))
            first_entry = &entry;
    const QString first_label = first_entry ? first_entry->label : QStringLiteral("(unknown)");
    if (same_entry_number(first, mint.num))
        return finding::ok(
            QStringLiteral("Boot%1 %2 boots first: Mint on the internal drive.").arg(mint.num, mint.label));
    if (first_label.contains(QLatin1String("Windows Boot Manager"), Qt::CaseInsensitive))
        return finding::warn(QStringLiteral("Windows Boot Manager (Boot%1) boots first, before %2 (Boot%3): the "
                                            "machine starts Windows without showing the GRUB menu, as after a "
                                            "Windows update. → press 6 and enter %4")
                                 .arg(first, mint.label, mint.num, order));
    return finding::warn(
        QStringLiteral("Boot%1 %2 boots first, not Mint on the internal drive (Boot%3 %4). → press 6 and enter %5")
            .arg(first, first_label, mint.num, mint.label, order));
}

// Two "ubuntu" entries on two ESPs: the other one starts another ESP's GRUB
// (another system's, or an old copy), which the boot order line below names
// when it comes first.
LogLine other_esp_finding(const FirmwareEntry &other, const FirmwareEntry &mint, const MachineFacts &facts)
{
    const BlockDevice *other_device = device_by_partuuid(facts.devices, *other.partuuid);
    const BlockDevice *esp = device_by_path(facts.devices, facts.esp_source);
    return finding::ok(QStringLiteral("Boot%1 %2 is this Mint's entry (it starts the ESP at /boot/efi, %3); Boot%4 %5 "
                                      "starts the GRUB on %6, another ESP (another system's, or an old copy).")
                           .arg(mint.num, mint.label, esp ? short_name(esp->path) : QStringLiteral("?"), other.num,
                                other.label, other_device ? short_name(other_device->path) : QStringLiteral("?")));
}

} // namespace

void append_boot_entry_findings(QList<LogLine> &lines, const MachineFacts &facts)
{
    if (!facts.uefi)
        return;
    if (facts.firmware_unreadable) {
        // Unknown is not absent: nothing is said about entries that were not read.
        lines.append(finding::warn(QStringLiteral("The firmware's boot entries could not be read (%1), so the "
                                                  "\"ubuntu\" entry and the boot order were not checked.")
                                       .arg(*facts.firmware_unreadable)));
        return;
    }
    for (const FirmwareEntry &entry : facts.firmware.entries) {
        // Firmware entries of its own (UiApp, the shell, whole disks) name no partition.
        if (entry.partuuid)
            lines.append(entry_finding(entry, facts));
    }
    const FirmwareEntry *mint = this_mint_entry(facts);
    if (!mint) {
        lines.append(finding::err(
            QStringLiteral("The firmware has no \"ubuntu\" entry for Mint on the internal drive, so it cannot start "
                           "GRUB from there. → press 4") +
            (running_outside(facts) ? PRESS_4_FROM_OUTSIDE : QStringLiteral(" from the internal Mint")) +
            QStringLiteral(" (it creates the entry).")));
        return;
    }
    if (const FirmwareEntry *other = other_esp_ubuntu_entry(facts))
        lines.append(other_esp_finding(*other, *mint, facts));
    lines.append(boot_order_finding(facts.firmware, *mint));
}
