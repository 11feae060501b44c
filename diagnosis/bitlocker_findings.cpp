#include "diagnosis/bitlocker_findings.h"

#include "diagnosis/summary_lines.h"
#include "guards/bitlocker_warning.h"
#include "probe/bitlocker.h"

namespace {

const QString PRESS_6 = QStringLiteral("→ press 6");

BitLockerScan scan_of(const MachineFacts &facts)
{
    if (facts.devices_unreadable)
        return BitLockerScan::unknown(QStringLiteral("the block devices could not be read"));
    if (facts.devices.isEmpty())
        return BitLockerScan::unknown(QStringLiteral("lsblk listed no block device"));
    return BitLockerScan::found(bitlocker_partitions(facts.devices));
}

QStringList short_names(const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names.append(short_name(path));
    return names;
}

QString press_6_caution(const BitLockerScan &scan)
{
    if (!scan.partitions)
        return QStringLiteral(" Before that: whether Windows uses BitLocker was not checked; if it does, have its "
                              "recovery key at hand and suspend BitLocker in Windows first.");
    return QStringLiteral(" Before that: %1 %2 encrypted with BitLocker, so have the recovery key at hand and suspend "
                          "BitLocker in Windows first.")
        .arg(joined_names(short_names(*scan.partitions)),
             scan.partitions->size() == 1 ? QStringLiteral("is") : QStringLiteral("are"));
}

// The caution goes after the advice's own text, a sentence of its own.
void caution_press_6(QList<LogLine> &lines, const QString &caution)
{
    for (LogLine &line : lines) {
        if (!line.text.contains(PRESS_6))
            continue;
        const bool ended = line.text.endsWith(QLatin1Char('\n'));
        QString text = ended ? line.text.chopped(1) : line.text;
        if (!text.endsWith(QLatin1Char('.')))
            text += QLatin1Char('.');
        line.text = text + caution + (ended ? QStringLiteral("\n") : QString());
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
        lines.append(finding::warn(
            QStringLiteral("Whether a partition is encrypted with BitLocker was not checked (%1).").arg(scan.unread)));
        return;
    }
    const bool one = scan.partitions->size() == 1;
    lines.append(finding::warn(
        QStringLiteral("%1 %2 encrypted with BitLocker: a change to how this machine starts (buttons 4 to 8) can make "
                       "Windows ask for its BitLocker recovery key at the next start. → before pressing them, have the "
                       "recovery key at hand and suspend BitLocker in Windows (%3).")
            .arg(joined_names(short_names(*scan.partitions)), one ? QStringLiteral("is") : QStringLiteral("are"),
                 suspend_bitlocker_how())));
}
