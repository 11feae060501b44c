#include "diagnosis/running_system_findings.h"

#include "diagnosis/summary_lines.h"

namespace {

using finding::err;
using finding::ok;
using finding::warn;

void append_running_system_line(QList<LogLine> &lines, const MachineFacts &facts, bool running_from_usb)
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

} // namespace

void append_running_system_findings(QList<LogLine> &lines, const MachineFacts &facts)
{
    append_running_system_line(lines, facts, running_from_usb(facts));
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
}
