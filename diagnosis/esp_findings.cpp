#include "diagnosis/esp_findings.h"

#include <QCoreApplication>

#include "diagnosis/summary_lines.h"

namespace {

using finding::err;
using finding::ok;
using finding::warn;

// FAT keeps a file's time in steps of two seconds, rounded down: a loader that
// grub-install writes just after its modules can read up to two seconds older
// than they do. Only a loader older by a whole step is older for sure.
bool older_on_fat(qint64 fat_mtime_ms, qint64 other_mtime_ms)
{
    constexpr qint64 fat_time_step_ms = 2000;
    return fat_mtime_ms + fat_time_step_ms <= other_mtime_ms;
}

QString mib(qint64 bytes)
{
    return QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1);
}

LogLine borrowed_esp_warning()
{
    return warn(QCoreApplication::translate(
        "EspFindings", "This USB system mounts the internal drive's ESP at /boot/efi, so it boots only on this "
                       "machine. → press 5 (it switches /etc/fstab to the USB drive's own ESP), then press 5 "
                       "again."));
}

// What the ESP's own files say: which loaders it holds and, on a USB drive,
// whether its fallback loader is there and current.
void append_esp_loader_findings(QList<LogLine> &lines, const MachineFacts &facts, const BlockDevice *esp_device,
                                bool running_from_usb)
{
    QStringList loaders;
    if (facts.has_shim)
        loaders.append(QCoreApplication::translate("EspFindings", "GRUB with shim (EFI/ubuntu)"));
    else if (facts.has_grub)
        loaders.append(QCoreApplication::translate("EspFindings", "GRUB (EFI/ubuntu)"));
    if (facts.has_windows)
        loaders.append(QCoreApplication::translate("EspFindings", "Windows Boot Manager (EFI/Microsoft)"));
    if (facts.fallback_mtime)
        loaders.append(QCoreApplication::translate("EspFindings", "the fallback loader (EFI/BOOT/BOOTX64.EFI)"));
    //: %1 is the button to press, 4 or 5
    const QString none = QCoreApplication::translate("EspFindings", "The ESP holds no boot loader. → press %1.");
    //: %1 lists the boot loaders, such as "GRUB with shim (EFI/ubuntu), Windows Boot Manager (EFI/Microsoft)"
    const QString held = QCoreApplication::translate("EspFindings", "The ESP holds: %1.");
    lines.append(loaders.isEmpty() ? warn(none.arg(running_from_usb ? QStringLiteral("5") : QStringLiteral("4")))
                                   : ok(held.arg(loaders.join(QStringLiteral(", ")))));

    if (running_from_usb && esp_device && !on_usb(*esp_device)) {
        lines.append(borrowed_esp_warning());
    } else if (running_from_usb && esp_device) {
        if (!facts.fallback_mtime) {
            lines.append(
                warn(QCoreApplication::translate("EspFindings",
                                                 "The USB drive's ESP has no fallback loader (EFI/BOOT/BOOTX64.EFI), "
                                                 "so other machines cannot boot it. → press 5.")));
        } else if (facts.newest_module_mtime && older_on_fat(*facts.fallback_mtime, *facts.newest_module_mtime)) {
            lines.append(
                warn(QCoreApplication::translate("EspFindings",
                                                 "The USB drive's fallback loader (EFI/BOOT/BOOTX64.EFI) is older "
                                                 "than GRUB's modules in /boot/grub/x86_64-efi: after the GRUB upgrade "
                                                 "the drive may no longer boot. → press 5 again.")));
        } else if (facts.newest_module_mtime) {
            lines.append(
                ok(QCoreApplication::translate("EspFindings",
                                               "The USB drive's fallback loader is as new as GRUB's modules.")));
        }
    } else if (!running_from_usb && esp_device && !on_usb(*esp_device) && !facts.has_grub && !facts.has_shim &&
               !loaders.isEmpty()) {
        lines.append(err(QCoreApplication::translate("EspFindings",
                                                     "The internal ESP has no GRUB in EFI/ubuntu, so Mint cannot start "
                                                     "from it. → press 4.")));
    }
    if (facts.grub_damaged) {
        //: %1 is empty or says how button 4 works from here (", which from here repairs ...")
        lines.append(err(QCoreApplication::translate("EspFindings",
                                                     "EFI/ubuntu/grubx64.efi on the ESP is damaged (it is not an EFI "
                                                     "program), so the firmware cannot start GRUB from it. → press "
                                                     "4%1.")
                             .arg(running_outside(facts) ? press_4_from_outside() : QString())));
    }
}

// Mounting is advised only where there is an ESP to mount; unknown is not absent.
LogLine unmounted_esp_finding(const MachineFacts &facts)
{
    if (facts.devices_unreadable || facts.devices.isEmpty()) {
        const QString why = facts.devices_unreadable
                                ? *facts.devices_unreadable
                                : QCoreApplication::translate("EspFindings", "lsblk listed no block device");
        //: %1 is why the drives could not be listed
        return err(QCoreApplication::translate("EspFindings",
                                               "No ESP is mounted at /boot/efi, so the boot loaders cannot be "
                                               "checked, and whether a drive has one was not checked (%1).")
                       .arg(why));
    }
    QStringList esps;
    for (const BlockDevice &device : facts.devices) {
        if (device.type == QLatin1String("part") && is_esp_partition(device))
            esps.append(short_name(device.path));
    }
    if (esps.isEmpty()) {
        return err(QCoreApplication::translate(
            "EspFindings", "No drive of this machine has an EFI System Partition (ESP), so there is nowhere "
                           "to install a UEFI boot loader: this system starts in legacy BIOS mode, and "
                           "buttons 4, 5, 7 and 8 cannot help it. → to start it through UEFI, an ESP must "
                           "be created first (a FAT32 partition of at least 100 MiB, flagged \"esp\", e.g. "
                           "with GParted), mounted at /boot/efi, then press 4."));
    }
    const QString names = esps.join(QStringLiteral(", "));
    if (esps.size() == 1)
        //: %1 is a partition such as sda1
        return err(QCoreApplication::translate("EspFindings",
                                               "No ESP is mounted at /boot/efi, so the boot loaders cannot be checked "
                                               "(%1 is an ESP, but it is not mounted there). → mount it (sudo mount "
                                               "/boot/efi) and press 1 again.")
                       .arg(names));
    const int count = static_cast<int>(esps.size());
    //: %1 lists partitions, such as "sda1, sdb1"
    return err(QCoreApplication::translate("EspFindings",
                                           "No ESP is mounted at /boot/efi, so the boot loaders cannot be checked (%1 "
                                           "are ESPs, but none is mounted there). → mount it (sudo mount /boot/efi) "
                                           "and press 1 again.",
                                           nullptr, count)
                   .arg(names));
}

} // namespace

void append_esp_findings(QList<LogLine> &lines, const MachineFacts &facts)
{
    const bool running_from_usb = ::running_from_usb(facts);
    if (facts.mounts_unreadable) {
        //: %1 is why findmnt could not list the mounts
        lines.append(
            warn(QCoreApplication::translate("EspFindings",
                                             "The mount table could not be read (%1), so where the running system and "
                                             "the ESP are was not checked.")
                     .arg(*facts.mounts_unreadable)));
        return;
    }
    if (!facts.esp_source) {
        lines.append(unmounted_esp_finding(facts));
        return;
    }
    const BlockDevice *esp_device = device_by_path(facts.devices, facts.esp_source);
    const QString esp_name = short_name(esp_device ? esp_device->path : *facts.esp_source);
    //: Where the ESP is, put after its name (such as "sda1") in the lines about it
    QString where = QCoreApplication::translate("EspFindings", "on a drive that was not identified");
    if (esp_device && on_usb(*esp_device))
        //: Where the ESP is, put after its name (such as "sdb1") in the lines about it
        where = QCoreApplication::translate("EspFindings", "on the external USB drive");
    else if (esp_device)
        //: Where the ESP is, put after its name (such as "sda1") in the lines about it
        where = QCoreApplication::translate("EspFindings", "on the internal drive");
    if (esp_device && esp_device->fsavail && *esp_device->fsavail < MIN_ESP_FREE) {
        //: %1 is a partition such as sda1, %2 where it is ("on the internal drive"), %3 a size in MiB
        lines.append(
            warn(QCoreApplication::translate("EspFindings",
                                             "The ESP at /boot/efi (%1, %2) has only %3 MiB free, too little for a "
                                             "GRUB install. → make room on it before pressing 4, 5, 7 or 8.")
                     .arg(esp_name, where, mib(*esp_device->fsavail))));
    } else if (esp_device && esp_device->fsavail) {
        //: %1 is a partition such as sda1, %2 where it is ("on the internal drive"), %3 a size in MiB
        lines.append(ok(QCoreApplication::translate("EspFindings", "The ESP at /boot/efi is %1 %2, %3 MiB free.")
                            .arg(esp_name, where, mib(*esp_device->fsavail))));
    } else {
        //: %1 is a partition such as sda1, %2 where it is ("on the internal drive")
        lines.append(
            ok(QCoreApplication::translate("EspFindings", "The ESP at /boot/efi is %1 %2.").arg(esp_name, where)));
    }

    if (facts.esp_readable) {
        append_esp_loader_findings(lines, facts, esp_device, running_from_usb);
    } else {
        lines.append(
            warn(QCoreApplication::translate("EspFindings",
                                             "Only root can read the files on the ESP at /boot/efi, so its boot "
                                             "loaders were not checked. → for a full check, start Ostrel as root "
                                             "(sudo ostrel in a terminal) and press 1.")));
        if (running_from_usb && esp_device && !on_usb(*esp_device))
            lines.append(borrowed_esp_warning());
    }
}
