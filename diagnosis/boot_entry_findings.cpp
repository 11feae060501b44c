#include "diagnosis/boot_entry_findings.h"

#include <QCoreApplication>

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
    const QString name = short_name(device.path);
    const bool esp = is_esp_partition(device);
    if (on_usb(device) && esp)
        //: %1 is a partition such as sdb1
        return QCoreApplication::translate("BootEntryFindings", "USB ESP (%1)").arg(name);
    if (on_usb(device))
        //: %1 is a partition such as sdb2
        return QCoreApplication::translate("BootEntryFindings", "USB partition (%1)").arg(name);
    if (esp)
        //: %1 is a partition such as sda1
        return QCoreApplication::translate("BootEntryFindings", "internal ESP (%1)").arg(name);
    //: %1 is a partition such as sda2
    return QCoreApplication::translate("BootEntryFindings", "internal partition (%1)").arg(name);
}

// The place, then the loader file when the entry names one.
QString place_and_file(const QString &place, const QString &file)
{
    return file.isEmpty() ? place : place + QStringLiteral(", ") + file;
}

LogLine entry_on_mounted_esp(const FirmwareEntry &entry, const QString &place, const MachineFacts &facts)
{
    const QString file = entry.file.value_or(QString());
    const QString where = place_and_file(place, file);
    if (file.isEmpty())
        //: %1 and %2 are a firmware entry's number and label, %3 where it points, such as "internal ESP (sda1)"
        return finding::ok(QCoreApplication::translate("BootEntryFindings", "Boot%1 %2 → %3 (the entry names no file)")
                               .arg(entry.num, entry.label, where));
    if (!facts.esp_readable)
        //: %1 and %2 are a firmware entry's number and label, %3 where it points: "internal ESP (sda1), <file>"
        return finding::ok(QCoreApplication::translate("BootEntryFindings",
                                                       "Boot%1 %2 → %3 (not checked: only root can read that ESP)")
                               .arg(entry.num, entry.label, where));
    if (facts.present_entry_files.contains(file))
        //: %1 and %2 are a firmware entry's number and label, %3 where it points: "internal ESP (sda1), <file>"
        return finding::ok(QCoreApplication::translate("BootEntryFindings", "Boot%1 %2 → %3 present")
                               .arg(entry.num, entry.label, where));
    // From outside the internal Mint, button 4 repairs it through a chroot.
    if (is_mint_label(entry))
        //: %1 and %2 are a firmware entry's number and label, %3 a place such as "internal ESP (sda1)", %4 the
        //: loader file; %5 is empty or says how button 4 works from here (", which from here repairs ...")
        return finding::err(
            QCoreApplication::translate("BootEntryFindings",
                                        "Boot%1 %2 → %3, but %4 is missing there: this entry cannot "
                                        "boot. → press 4%5 (it reinstalls GRUB and renews the entry).")
                .arg(entry.num, entry.label, place, file, running_outside(facts) ? press_4_from_outside() : QString()));
    //: %1 and %2 are a firmware entry's number and label, %3 a place such as "internal ESP (sda1)", %4 the loader file
    return finding::warn(QCoreApplication::translate("BootEntryFindings",
                                                     "Boot%1 %2 → %3, but %4 is missing there: a stale entry that "
                                                     "cannot boot. → harmless while it does not boot first (see the "
                                                     "boot order below).")
                             .arg(entry.num, entry.label, place, file));
}

LogLine entry_finding(const FirmwareEntry &entry, const MachineFacts &facts)
{
    const QString file = entry.file.value_or(QString());
    switch (entry_place(entry, known_devices(facts))) {
    case EntryPlace::Unknown:
        if (file.isEmpty())
            //: %1 and %2 are a firmware entry's number and label
            return finding::ok(QCoreApplication::translate("BootEntryFindings",
                                                           "Boot%1 %2 → a partition (not checked: the block devices "
                                                           "could not be read)")
                                   .arg(entry.num, entry.label));
        //: %1 and %2 are a firmware entry's number and label, %3 the loader file it names
        return finding::ok(QCoreApplication::translate("BootEntryFindings",
                                                       "Boot%1 %2 → %3 (not checked: the block devices could not be "
                                                       "read)")
                               .arg(entry.num, entry.label, file));
    case EntryPlace::Detached:
        //: %1 and %2 are a firmware entry's number and label
        return finding::warn(QCoreApplication::translate("BootEntryFindings",
                                                         "Boot%1 %2 → a partition that is not attached (stale, unless "
                                                         "that drive is unplugged now). → plug that drive in, or leave "
                                                         "it: the firmware skips it.")
                                 .arg(entry.num, entry.label));
    case EntryPlace::Internal:
    case EntryPlace::Usb:
        break;
    }
    const BlockDevice *device = device_by_partuuid(facts.devices, *entry.partuuid);
    const QString place = place_of(*device);
    const QString where = place_and_file(place, file);
    const BlockDevice *esp_device = device_by_path(facts.devices, facts.esp_source);
    if (esp_device && device->path == esp_device->path)
        return entry_on_mounted_esp(entry, place, facts);
    if (facts.mounts_unreadable)
        //: %1 and %2 are a firmware entry's number and label, %3 where it points: "internal ESP (sda1), <file>"
        return finding::ok(QCoreApplication::translate("BootEntryFindings",
                                                       "Boot%1 %2 → %3 (not checked: the mount table could not be "
                                                       "read)")
                               .arg(entry.num, entry.label, where));
    //: %1 and %2 are a firmware entry's number and label, %3 where it points: "internal ESP (sda1), <file>"
    return finding::ok(
        QCoreApplication::translate("BootEntryFindings", "Boot%1 %2 → %3 (not checked: that ESP is not mounted)")
            .arg(entry.num, entry.label, where));
}

LogLine boot_order_finding(const FirmwareBoot &firmware, const FirmwareEntry &mint)
{
    if (firmware.order.isEmpty())
        //: %1 is the number of Mint's firmware entry, such as 0001
        return finding::warn(
            QCoreApplication::translate("BootEntryFindings", "The firmware has no boot order. → press 6 and enter %1")
                .arg(mint.num));
    const QString first = firmware.order.first();
    const QString order = restored_boot_order(mint.num, firmware.order.join(QLatin1Char(',')));
    const FirmwareEntry *first_entry = nullptr;
    for (const FirmwareEntry &entry : firmware.entries)
        if (same_entry_number(entry.num, first))
            first_entry = &entry;
    const QString first_label =
        first_entry ? first_entry->label : QCoreApplication::translate("BootEntryFindings", "(unknown)", "entry label");
    if (same_entry_number(first, mint.num))
        //: %1 and %2 are a firmware entry's number and label
        return finding::ok(
            QCoreApplication::translate("BootEntryFindings", "Boot%1 %2 boots first: Mint on the internal drive.")
                .arg(mint.num, mint.label));
    if (first_label.contains(QLatin1String("Windows Boot Manager"), Qt::CaseInsensitive))
        //: %1 is Windows' entry number, %2 and %3 Mint's entry label and number, %4 a boot order such as
        //: 0001,0000,0002
        return finding::warn(QCoreApplication::translate("BootEntryFindings",
                                                         "Windows Boot Manager (Boot%1) boots first, before %2 "
                                                         "(Boot%3): the machine starts Windows without showing the "
                                                         "GRUB menu, as after a Windows update. → press 6 and enter %4")
                                 .arg(first, mint.label, mint.num, order));
    //: %1 and %2 are the first entry's number and label, %3 and %4 Mint's, %5 a boot order such as 0001,0000
    return finding::warn(
        QCoreApplication::translate("BootEntryFindings",
                                    "Boot%1 %2 boots first, not Mint on the internal drive (Boot%3 %4). → press 6 "
                                    "and enter %5")
            .arg(first, first_label, mint.num, mint.label, order));
}

// Two "ubuntu" entries on two ESPs: the other one starts another ESP's GRUB
// (another system's, or an old copy), which the boot order line below names
// when it comes first.
LogLine other_esp_finding(const FirmwareEntry &other, const FirmwareEntry &mint, const MachineFacts &facts)
{
    const BlockDevice *other_device = device_by_partuuid(facts.devices, *other.partuuid);
    const BlockDevice *esp = device_by_path(facts.devices, facts.esp_source);
    //: %1 and %2 are Mint's entry number and label, %3 its ESP such as sda1; %4 and %5 the other entry's number and
    //: label, %6 the other ESP
    return finding::ok(QCoreApplication::translate("BootEntryFindings",
                                                   "Boot%1 %2 is this Mint's entry (it starts the ESP at /boot/efi, "
                                                   "%3); Boot%4 %5 starts the GRUB on %6, another ESP (another "
                                                   "system's, or an old copy).")
                           .arg(mint.num, mint.label, esp ? short_name(esp->path) : QStringLiteral("?"), other.num,
                                other.label, other_device ? short_name(other_device->path) : QStringLiteral("?")));
}

} // namespace

QString press_6_advice()
{
    //: Must read exactly as "→ press 6" does in this context's "→ press 6 and enter %1" advice: the BitLocker caution
    //: goes after every line that holds it
    return QCoreApplication::translate("BootEntryFindings", "→ press 6");
}

void append_boot_entry_findings(QList<LogLine> &lines, const MachineFacts &facts)
{
    if (!facts.uefi)
        return;
    if (facts.firmware_unreadable) {
        // Unknown is not absent: nothing is said about entries that were not read.
        //: %1 is why efibootmgr could not list them
        lines.append(finding::warn(QCoreApplication::translate("BootEntryFindings",
                                                               "The firmware's boot entries could not be read (%1), "
                                                               "so the \"ubuntu\" entry and the boot order were not "
                                                               "checked.")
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
        //: Follows "→ press 4" in an advice, before the rest of its sentence
        const QString from_inside = QCoreApplication::translate("BootEntryFindings", " from the internal Mint");
        //: %1 says where to press 4 from: " from the internal Mint", or ", which from here repairs ..."
        lines.append(finding::err(QCoreApplication::translate("BootEntryFindings",
                                                              "The firmware has no \"ubuntu\" entry for Mint on the "
                                                              "internal drive, so it cannot start GRUB from there. → "
                                                              "press 4%1 (it creates the entry).")
                                      .arg(running_outside(facts) ? press_4_from_outside() : from_inside)));
        return;
    }
    if (const FirmwareEntry *other = other_esp_ubuntu_entry(facts))
        lines.append(other_esp_finding(*other, *mint, facts));
    lines.append(boot_order_finding(facts.firmware, *mint));
}
