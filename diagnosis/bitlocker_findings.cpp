#include "diagnosis/bitlocker_findings.h"

#include <QCoreApplication>

#include "diagnosis/boot_entry_findings.h"

#include "diagnosis/summary_lines.h"
#include "guards/bitlocker_warning.h"
#include "guards/joined_names.h"
#include "probe/bitlocker.h"

namespace {

BitLockerScan scan_of(const MachineFacts &facts)
{
    if (facts.devices_unreadable)
        return BitLockerScan::unknown(
            QCoreApplication::translate("BitlockerFindings", "the block devices could not be read"));
    if (facts.devices.isEmpty())
        return BitLockerScan::unknown(QCoreApplication::translate("BitlockerFindings", "lsblk listed no block device"));
    return BitLockerScan::found(bitlocker_partitions(facts.devices));
}

QString press_6_caution(const BitLockerScan &scan)
{
    if (!scan.partitions)
        return QCoreApplication::translate("BitlockerFindings",
                                           "Before that: whether Windows uses BitLocker was not checked; if it does, "
                                           "have its recovery key at hand and suspend BitLocker in Windows first.");
    const QString names = joined_names(short_names(*scan.partitions));
    const int count = static_cast<int>(scan.partitions->size());
    if (count == 1)
        //: %1 is a partition such as sda3
        return QCoreApplication::translate("BitlockerFindings",
                                           "Before that: %1 is encrypted with BitLocker, so have the recovery key at "
                                           "hand and suspend BitLocker in Windows first.")
            .arg(names);
    //: %1 names the partitions, such as "sda3 and sdb2"
    return QCoreApplication::translate("BitlockerFindings",
                                       "Before that: %1 are encrypted with BitLocker, so have the recovery key at hand "
                                       "and suspend BitLocker in Windows first.",
                                       nullptr, count)
        .arg(names);
}

// The caution goes after the advice's own text, a sentence of its own.
void caution_press_6(QList<LogLine> &lines, const QString &caution)
{
    const QString press_6 = press_6_advice();
    for (LogLine &line : lines) {
        if (!line.text.contains(press_6))
            continue;
        const bool ended = line.text.endsWith(QLatin1Char('\n'));
        QString text = ended ? line.text.chopped(1) : line.text;
        if (!text.endsWith(QLatin1Char('.')))
            text += QLatin1Char('.');
        line.text = text + QLatin1Char(' ') + caution + (ended ? QStringLiteral("\n") : QString());
    }
}

} // namespace

void append_bitlocker_findings(QList<LogLine> &lines, const MachineFacts &facts)
{
    const BitLockerScan scan = scan_of(facts);
    if (scan.partitions && scan.partitions->isEmpty())
        return;
    caution_press_6(lines, press_6_caution(scan));
    if (!scan.partitions) {
        //: %1 is why the partitions could not be listed
        lines.append(finding::warn(
            QCoreApplication::translate("BitlockerFindings",
                                        "Whether a partition is encrypted with BitLocker was not checked (%1).")
                .arg(scan.unread)));
        return;
    }
    const QString names = joined_names(short_names(*scan.partitions));
    const int count = static_cast<int>(scan.partitions->size());
    if (count == 1) {
        //: %1 is a partition such as sda3, %2 how to suspend BitLocker in Windows
        lines.append(finding::warn(
            QCoreApplication::translate("BitlockerFindings",
                                        "%1 is encrypted with BitLocker: a change to how this machine starts (buttons "
                                        "4 to 8) can make Windows ask for its BitLocker recovery key at the next "
                                        "start. → before pressing them, have the recovery key at hand and suspend "
                                        "BitLocker in Windows (%2).")
                .arg(names, suspend_bitlocker_how())));
        return;
    }
    //: %1 names the partitions, such as "sda3 and sdb2", %2 how to suspend BitLocker in Windows
    lines.append(finding::warn(
        QCoreApplication::translate("BitlockerFindings",
                                    "%1 are encrypted with BitLocker: a change to how this machine starts (buttons 4 "
                                    "to 8) can make Windows ask for its BitLocker recovery key at the next start. → "
                                    "before pressing them, have the recovery key at hand and suspend BitLocker in "
                                    "Windows (%2).",
                                    nullptr, count)
            .arg(names, suspend_bitlocker_how())));
}
