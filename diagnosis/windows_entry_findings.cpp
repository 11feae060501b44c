#include "diagnosis/windows_entry_findings.h"

#include <QCoreApplication>

#include "diagnosis/summary_lines.h"
#include "diagnosis/windows_presence.h"
#include "probe/internal_entry.h"

namespace {

QString why_dead(const FirmwareEntry &entry)
{
    if (!entry.active)
        return QCoreApplication::translate("WindowsEntryFindings", "the entry is inactive");
    if (!entry.partuuid)
        return QCoreApplication::translate("WindowsEntryFindings", "it names no partition of a drive");
    return QCoreApplication::translate("WindowsEntryFindings", "its partition is on no attached drive");
}

} // namespace

void append_windows_entry_findings(QList<LogLine> &lines, const MachineFacts &facts)
{
    // Drives unread: whether an entry's partition is there is unknown.
    if (!facts.uefi || facts.devices_unreadable || !windows_evidence(facts).isEmpty())
        return;
    for (const FirmwareEntry &entry : facts.firmware.entries) {
        if (!is_windows_entry(entry) || entry_shows_windows(entry, facts))
            continue;
        // A labels-only listing names no partition either: nothing to tell then.
        if (entry.active && !entry.partuuid && !entry.file)
            continue;
        //: %1 and %2 are an entry's number and label, %3 why it starts nothing ("the entry is inactive")
        lines.append(
            finding::warn(QCoreApplication::translate("WindowsEntryFindings",
                                                      "Boot%1 %2 is left from a Windows that is not on this machine's "
                                                      "drives (%3): it starts nothing. → harmless; the firmware skips "
                                                      "it.")
                              .arg(entry.num, entry.label, why_dead(entry))));
    }
}
