#include "diagnosis/running_system_findings.h"

#include <QCoreApplication>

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
        const QString root = short_name(*facts.root_source);
        const QString drives = disks.join(QStringLiteral(", "));
        if (running_from_usb)
            //: %1 is the root partition such as sdb2, %2 its drives such as sdb
            lines.append(ok(QCoreApplication::translate("RunningSystemFindings",
                                                        "The running system is on an external USB drive (%1 on %2).")
                                .arg(root, drives)));
        else
            //: %1 is the root partition such as sda2, %2 its drives such as sda
            lines.append(ok(QCoreApplication::translate("RunningSystemFindings",
                                                        "The running system is on the internal drive (%1 on %2).")
                                .arg(root, drives)));
    } else if (facts.root_source && facts.root_stack_unreadable) {
        //: %1 is the root's device, %2 why its drive was not identified
        lines.append(warn(QCoreApplication::translate("RunningSystemFindings",
                                                      "The running system is on %1 (its drive was not identified: %2).")
                              .arg(*facts.root_source, *facts.root_stack_unreadable)));
    } else if (facts.root_source) {
        lines.append(
            //: %1 is the root's device
            ok(QCoreApplication::translate("RunningSystemFindings",
                                           "The running system is on %1 (its drive was not identified).")
                   .arg(*facts.root_source)));
    }
}

} // namespace

void append_running_system_findings(QList<LogLine> &lines, const MachineFacts &facts)
{
    append_running_system_line(lines, facts, running_from_usb(facts));
    if (facts.devices_unreadable) {
        //: %1 is why lsblk could not list them
        lines.append(
            warn(QCoreApplication::translate("RunningSystemFindings",
                                             "The block devices could not be read (%1), so no partition was matched to "
                                             "its drive.")
                     .arg(*facts.devices_unreadable)));
    }
    if (facts.uefi) {
        lines.append(ok(QCoreApplication::translate("RunningSystemFindings", "Booted through UEFI.")));
    } else {
        lines.append(
            err(QCoreApplication::translate("RunningSystemFindings",
                                            "Not booted through UEFI (legacy BIOS mode): the UEFI boot loader and the "
                                            "firmware's boot entries cannot be managed from here. → restart, open the "
                                            "firmware's boot menu and pick this drive's UEFI entry.")));
    }
}
