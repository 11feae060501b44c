#include "diagnosis/rescue_findings.h"

#include <QCoreApplication>

#include "diagnosis/mint_entry.h"
#include "diagnosis/summary_lines.h"
#include "probe/block_device_list.h"

namespace {

using finding::ok;
using finding::warn;

QString where(const MachineFacts &facts)
{
    //: Where Ostrel runs, said after "from" in the lines about repairing the internal Mint
    return facts.live_session ? QCoreApplication::translate("RescueFindings", "this live session")
                              : QCoreApplication::translate("RescueFindings", "this USB system");
}

QString system_name(const InternalSystem &system)
{
    return short_name(system.device) + QStringLiteral(" (") + system.fstype + QLatin1Char(')');
}

// The ESPs on the drives the internal systems lie on.
QStringList internal_esps(const MachineFacts &facts, const InternalSystemSurvey &survey)
{
    QStringList esps;
    for (const BlockDevice &device : facts.devices) {
        if (device.type != QLatin1String("part") || !is_esp_partition(device))
            continue;
        for (const InternalSystem &system : survey.systems) {
            if (system.disks.contains(device.disk) && !esps.contains(short_name(device.path)))
                esps << short_name(device.path);
        }
    }
    return esps;
}

QString entry_text(const MachineFacts &facts)
{
    if (facts.firmware_unreadable || !facts.uefi)
        return {};
    const FirmwareEntry *mint = this_mint_entry(facts);
    if (!mint)
        return QCoreApplication::translate("RescueFindings", "the firmware has no \"ubuntu\" entry for it");
    const BlockDevice *partition = mint->partuuid ? device_by_partuuid(facts.devices, *mint->partuuid) : nullptr;
    //: %1 and %2 are an entry's number and label, %3 a partition such as sda1 or "a partition no drive has"
    return QCoreApplication::translate("RescueFindings", "its firmware entry Boot%1 \"%2\" starts %3")
        .arg(mint->num, mint->label,
             partition ? short_name(partition->path)
                       : QCoreApplication::translate("RescueFindings", "a partition no drive has"));
}

QString nothing_found(const MachineFacts &facts)
{
    //: %1 is where Ostrel runs ("this USB system" or "this live session")
    return QCoreApplication::translate("RescueFindings",
                                       "No Linux system was found on the internal drives, so button 4 "
                                       "has no internal Mint to repair from %1.")
        .arg(where(facts));
}

QString drives_untold(const QStringList &partitions)
{
    //: %1 lists partitions such as sda2
    return QCoreApplication::translate("RescueFindings", "lsblk did not tell which drives %1 are on, so whether the "
                                                         "internal Mint is among them is unknown.")
        .arg(partitions.join(QStringLiteral(", ")));
}

void append_boot_path(QList<LogLine> &lines, const MachineFacts &facts, const InternalSystemSurvey &survey)
{
    QStringList parts;
    const QString entry = entry_text(facts);
    if (!entry.isEmpty())
        parts << entry;
    if (!facts.devices_unreadable) {
        const QStringList esps = internal_esps(facts, survey);
        if (esps.isEmpty())
            parts << QCoreApplication::translate("RescueFindings", "its drive has no ESP");
        else
            //: %1 lists partitions such as sda1
            parts << QCoreApplication::translate("RescueFindings", "its drive's ESP: %1")
                         .arg(esps.join(QStringLiteral(", ")));
    }
    if (!parts.isEmpty())
        //: %1 holds clauses about its firmware entry and its drive's ESP, separated by "; "
        lines.append(
            ok(QCoreApplication::translate("RescueFindings", "The internal Mint's boot path, seen from here: %1.")
                   .arg(parts.join(QStringLiteral("; ")))));
}

} // namespace

void append_rescue_findings(QList<LogLine> &lines, const MachineFacts &facts)
{
    if (!running_outside(facts))
        return;
    if (facts.internal_systems_unreadable) {
        //: %1 is why, %2 where Ostrel runs ("this USB system" or "this live session")
        lines.append(
            warn(QCoreApplication::translate("RescueFindings",
                                             "The internal drives could not be read (%1), so whether the internal Mint "
                                             "can be repaired from %2 is unknown.")
                     .arg(*facts.internal_systems_unreadable, where(facts))));
        return;
    }
    if (!facts.internal_systems)
        return;
    const InternalSystemSurvey &survey = *facts.internal_systems;
    if (!survey.locked.isEmpty()) {
        //: %1 lists the locked partitions, %2 the first one's device such as /dev/sda3
        lines.append(
            warn(QCoreApplication::translate("RescueFindings",
                                             "An encrypted partition on the internal drives is locked (%1), so the "
                                             "internal Mint was not looked for. → unlock it in the file manager (or "
                                             "udisksctl unlock -b %2), then press 4 to repair the internal Mint from "
                                             "here.")
                     .arg(short_names(survey.locked).join(QStringLiteral(", ")), survey.locked.first())));
        return;
    }
    if (survey.systems.isEmpty()) {
        lines.append(warn(survey.unreadable.isEmpty() ? nothing_found(facts) : drives_untold(survey.unreadable)));
        return;
    }
    if (survey.systems.size() == 1) {
        //: %1 is where Ostrel runs ("this USB system" or "this live session"), %2 a partition with its file system
        lines.append(ok(
            QCoreApplication::translate("RescueFindings",
                                        "The internal Mint can be repaired from %1: %2 on the internal drive. → press "
                                        "4: it mounts it and runs its own grub-install and update-grub inside it.")
                .arg(where(facts), system_name(survey.systems.first()))));
    } else {
        QStringList names;
        for (const InternalSystem &system : survey.systems)
            names << system_name(system);
        //: %1 lists partitions with their file systems, %2 is where Ostrel runs ("this USB system")
        lines.append(
            ok(QCoreApplication::translate("RescueFindings",
                                           "Linux file systems on the internal drives: %1. → press 4 to repair the "
                                           "internal Mint from %2; it asks which one is its root.")
                   .arg(names.join(QStringLiteral(", ")), where(facts))));
    }
    append_boot_path(lines, facts, survey);
}
