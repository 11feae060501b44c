#include "diagnosis/diagnose_summary.h"

#include <QFileInfo>

#include "diagnosis/bitlocker_findings.h"
#include "diagnosis/boot_current_finding.h"
#include "diagnosis/boot_entry_findings.h"
#include "diagnosis/fallback_loader_finding.h"
#include "diagnosis/grub_update_findings.h"
#include "diagnosis/secure_boot_findings.h"
#include "diagnosis/summary_lines.h"
#include "diagnosis/windows_menu_findings.h"
#include "exec/tool_query.h"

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
    return warn(QStringLiteral("This USB system mounts the internal drive's ESP at /boot/efi, so it boots only on this "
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
        loaders.append(QStringLiteral("GRUB with shim (EFI/ubuntu)"));
    else if (facts.has_grub)
        loaders.append(QStringLiteral("GRUB (EFI/ubuntu)"));
    if (facts.has_windows)
        loaders.append(QStringLiteral("Windows Boot Manager (EFI/Microsoft)"));
    if (facts.fallback_mtime)
        loaders.append(QStringLiteral("the fallback loader (EFI/BOOT/BOOTX64.EFI)"));
    lines.append(loaders.isEmpty() ? warn(QStringLiteral("The ESP holds no boot loader. → press %1.")
                                              .arg(running_from_usb ? QStringLiteral("5") : QStringLiteral("4")))
                                   : ok(QStringLiteral("The ESP holds: %1.").arg(loaders.join(QStringLiteral(", ")))));

    if (running_from_usb && esp_device && !on_usb(*esp_device)) {
        lines.append(borrowed_esp_warning());
    } else if (running_from_usb && esp_device) {
        if (!facts.fallback_mtime) {
            lines.append(warn(QStringLiteral("The USB drive's ESP has no fallback loader (EFI/BOOT/BOOTX64.EFI), "
                                             "so other machines cannot boot it. → press 5.")));
        } else if (facts.newest_module_mtime && older_on_fat(*facts.fallback_mtime, *facts.newest_module_mtime)) {
            lines.append(warn(QStringLiteral("The USB drive's fallback loader (EFI/BOOT/BOOTX64.EFI) is older "
                                             "than GRUB's modules in /boot/grub/x86_64-efi: after the GRUB upgrade "
                                             "the drive may no longer boot. → press 5 again.")));
        } else if (facts.newest_module_mtime) {
            lines.append(ok(QStringLiteral("The USB drive's fallback loader is as new as GRUB's modules.")));
        }
    } else if (!running_from_usb && esp_device && !on_usb(*esp_device) && !facts.has_grub && !facts.has_shim &&
               !loaders.isEmpty()) {
        lines.append(err(QStringLiteral("The internal ESP has no GRUB in EFI/ubuntu, so Mint cannot start "
                                        "from it. → press 4.")));
    }
    if (facts.grub_damaged) {
        lines.append(err(QStringLiteral("EFI/ubuntu/grubx64.efi on the ESP is damaged (it is not an EFI program), so "
                                        "the firmware cannot start GRUB from it. → press 4%1.")
                             .arg(running_from_usb ? QStringLiteral(" from the internal Mint") : QString())));
    }
}

void append_running_system_finding(QList<LogLine> &lines, const MachineFacts &facts, bool running_from_usb)
{
    if (facts.root_source && !facts.root_stack.disks.isEmpty()) {
        QStringList disks;
        for (const PhysicalDisk &disk : facts.root_stack.disks)
            disks.append(short_name(disk.path));
        lines.append(ok(
            QStringLiteral("The running system is on %1 (%2 on %3).")
                .arg(running_from_usb ? QStringLiteral("an external USB drive") : QStringLiteral("the internal drive"),
                     short_name(*facts.root_source), disks.join(QStringLiteral(", ")))));
    } else if (facts.root_source && facts.root_stack_unreadable) {
        lines.append(warn(QStringLiteral("The running system is on %1 (its drive was not identified: %2).")
                              .arg(*facts.root_source, *facts.root_stack_unreadable)));
    } else if (facts.root_source) {
        lines.append(
            ok(QStringLiteral("The running system is on %1 (its drive was not identified).").arg(*facts.root_source)));
    }
}

void append_esp_findings(QList<LogLine> &lines, const MachineFacts &facts, bool running_from_usb)
{
    if (facts.mounts_unreadable) {
        lines.append(warn(QStringLiteral("The mount table could not be read (%1), so where the running system and "
                                         "the ESP are was not checked.")
                              .arg(*facts.mounts_unreadable)));
        return;
    }
    if (!facts.esp_source) {
        lines.append(err(QStringLiteral("No ESP is mounted at /boot/efi, so the boot loaders cannot be checked. → "
                                        "mount it (sudo mount /boot/efi) and press 1 again.")));
        return;
    }
    const BlockDevice *esp_device = device_by_path(facts.devices, facts.esp_source);
    const QString esp_name = short_name(esp_device ? esp_device->path : *facts.esp_source);
    const QString where = !esp_device           ? QStringLiteral("on a drive that was not identified")
                          : on_usb(*esp_device) ? QStringLiteral("on the external USB drive")
                                                : QStringLiteral("on the internal drive");
    if (esp_device && esp_device->fsavail && *esp_device->fsavail < MIN_ESP_FREE) {
        lines.append(warn(QStringLiteral("The ESP at /boot/efi (%1, %2) has only %3 MiB free, too little for a "
                                         "GRUB install. → make room on it before pressing 4, 5, 7 or 8.")
                              .arg(esp_name, where, mib(*esp_device->fsavail))));
    } else if (esp_device && esp_device->fsavail) {
        lines.append(ok(QStringLiteral("The ESP at /boot/efi is %1 %2, %3 MiB free.")
                            .arg(esp_name, where, mib(*esp_device->fsavail))));
    } else {
        lines.append(ok(QStringLiteral("The ESP at /boot/efi is %1 %2.").arg(esp_name, where)));
    }

    if (facts.esp_readable) {
        append_esp_loader_findings(lines, facts, esp_device, running_from_usb);
    } else {
        lines.append(warn(QStringLiteral("Only root can read the files on the ESP at /boot/efi, so its boot "
                                         "loaders were not checked. → for a full check, start Ostrel as root "
                                         "(sudo ostrel in a terminal) and press 1.")));
        if (running_from_usb && esp_device && !on_usb(*esp_device))
            lines.append(borrowed_esp_warning());
    }
}

void append_secure_boot_finding(QList<LogLine> &lines, const MachineFacts &facts)
{
    if (facts.secure_boot_unreadable)
        lines.append(warn(
            QStringLiteral("Whether Secure Boot is on could not be read (%1).").arg(*facts.secure_boot_unreadable)));
    else if (!facts.secure_boot)
        lines.append(ok(QStringLiteral("Secure Boot is off (the firmware has no Secure Boot setting).")));
    else
        lines.append(
            ok(*facts.secure_boot ? QStringLiteral("Secure Boot is on.") : QStringLiteral("Secure Boot is off.")));
}

void append_script_findings(QList<LogLine> &lines, const MachineFacts &facts, bool from_usb)
{
    if (facts.unowned_scripts && facts.unowned_scripts->isEmpty()) {
        lines.append(ok(QStringLiteral("Every script in /etc/grub.d belongs to a package.")));
    } else if (facts.unowned_scripts) {
        QStringList names;
        for (const QString &path : *facts.unowned_scripts)
            names.append(QFileInfo(path).fileName());
        // Button 7 refuses to run from a USB system (its grub-install would take over
        // the internal Mint's entry), so there the scripts are moved by hand.
        const QString advice =
            from_usb ? QStringLiteral("→ unless you added them yourself, move them out of /etc/grub.d by hand (button "
                                      "7 runs only from the internal Mint), then press 3.")
                     : QStringLiteral("→ press 7 to move them to a backup (unless you added them yourself).");
        lines.append(warn(QStringLiteral("Scripts in /etc/grub.d that no package owns: %1. %2")
                              .arg(names.join(QStringLiteral(", ")), advice)));
    }
    if (facts.script_owners_unreadable) {
        lines.append(warn(QStringLiteral("The owners of the scripts in /etc/grub.d could not be read, so no script is "
                                         "called foreign: %1. → repair the package database (a missing files "
                                         "list comes back when its package is reinstalled with apt install "
                                         "--reinstall), then press 1 again.")
                              .arg(*facts.script_owners_unreadable)));
    }
    if (facts.script_owners_unchecked) {
        lines.append(warn(QStringLiteral("The owners of the scripts in /etc/grub.d were not checked (%1), so no "
                                         "script is called foreign.")
                              .arg(*facts.script_owners_unchecked)));
    }
}

} // namespace

QList<LogLine> summary_findings(const MachineFacts &facts)
{
    QList<LogLine> lines;
    const bool from_usb = running_from_usb(facts);

    append_running_system_finding(lines, facts, from_usb);
    if (facts.devices_unreadable) {
        lines.append(warn(QStringLiteral("The block devices could not be read (%1), so no partition was matched to "
                                         "its drive.")
                              .arg(*facts.devices_unreadable)));
    }
    if (facts.uefi) {
        lines.append(ok(QStringLiteral("Booted through UEFI.")));
    } else {
        lines.append(err(QStringLiteral("Not booted through UEFI (legacy BIOS mode): the UEFI boot loader and the "
                                        "firmware's boot entries cannot be managed from here. → restart, open the "
                                        "firmware's boot menu and pick this drive's UEFI entry.")));
    }
    append_esp_findings(lines, facts, from_usb);
    if (facts.uefi) {
        append_boot_entry_findings(lines, facts);
        append_secure_boot_finding(lines, facts);
        append_secure_boot_loader_findings(lines, facts, from_usb);
    }
    lines.append(judge_windows_menu(facts).lines);
    append_script_findings(lines, facts, from_usb);
    append_grub_update_findings(lines, facts);
    append_fallback_loader_finding(lines, facts);
    append_boot_current_finding(lines, facts);
    // Last: it cautions every "→ press 6" above.
    append_bitlocker_findings(lines, facts);

    bool problem = false;
    for (const LogLine &line : std::as_const(lines))
        problem = problem || line.tag != QLatin1String("ok");
    if (!problem)
        lines.append(ok(QStringLiteral("Nothing wrong found: this machine should start the GRUB menu.")));
    return lines;
}

DiagnoseSummary diagnose_summary(const QString &root)
{
    DiagnoseSummary summary{{{SUMMARY_HEADER, QStringLiteral("cmd")}}, std::nullopt};
    try {
        const MachineFacts facts = gather_machine_facts(root);
        summary.lines.append(summary_findings(facts));
        summary.windows_menu_fix = judge_windows_menu(facts).fix;
    } catch (const ToolStartError &failure) {
        summary.lines.append(
            err(QStringLiteral("The summary could not be made: %1").arg(QString::fromLocal8Bit(failure.what()))));
    }
    return summary;
}
