#include "diagnosis/boot_current_finding.h"

#include <QCoreApplication>

#include "diagnosis/mint_entry.h"
#include "diagnosis/summary_lines.h"
#include "probe/internal_entry.h"

namespace {

QString label_of(const FirmwareBoot &firmware, const QString &num)
{
    for (const FirmwareEntry &entry : firmware.entries) {
        if (same_entry_number(entry.num, num))
            return entry.label;
    }
    return QCoreApplication::translate("BootCurrentFinding", "(unknown)", "entry label");
}

LogLine started_elsewhere(const FirmwareBoot &firmware, const FirmwareEntry &mint)
{
    //: %1 and %2 are the number and label of the entry this start came from, %3 and %4 Mint's
    return finding::warn(
        QCoreApplication::translate("BootCurrentFinding",
                                    "This start came from Boot%1 %2, not from Boot%3 %4, which the boot order puts "
                                    "first: it was picked by hand in the firmware's boot menu or for this one start, "
                                    "or this firmware does not follow its boot order. → nothing to do if it was "
                                    "picked; if every start goes this way, put Mint first in the firmware's own "
                                    "set-up screen as well.")
            .arg(*firmware.current, label_of(firmware, *firmware.current), mint.num, mint.label));
}

} // namespace

const FirmwareEntry *mint_first_but_started_elsewhere(const MachineFacts &facts)
{
    if (!facts.uefi || facts.firmware_unreadable || facts.firmware.order.isEmpty() || !facts.firmware.current)
        return nullptr;
    const FirmwareEntry *mint = this_mint_entry(facts);
    if (!mint || !same_entry_number(facts.firmware.order.first(), mint->num) ||
        same_entry_number(*facts.firmware.current, mint->num))
        return nullptr;
    return mint;
}

void append_boot_current_finding(QList<LogLine> &lines, const MachineFacts &facts)
{
    if (!facts.uefi || facts.firmware_unreadable || facts.firmware.order.isEmpty())
        return;
    const FirmwareEntry *mint = this_mint_entry(facts);
    if (!mint)
        return;
    if (!facts.firmware.current) {
        lines.append(finding::warn(
            QCoreApplication::translate("BootCurrentFinding",
                                        "The firmware did not say which entry started this boot (efibootmgr lists no "
                                        "BootCurrent), so whether it keeps its boot order was not checked.")));
        return;
    }
    // Mint first, and this start from another entry: on the internal Mint only,
    // since a USB system is always started by a choice of its own.
    if (mint_first_but_started_elsewhere(facts)) {
        if (!running_from_usb(facts))
            lines.append(started_elsewhere(facts.firmware, *mint));
        return;
    }
    const QString first = facts.firmware.order.first();
    if (!same_entry_number(*facts.firmware.current, mint->num) || same_entry_number(first, mint->num))
        return;
    //: %1 and %2 are the number and label of Mint's entry, which this start came from, %3 and %4 the first entry's
    lines.append(finding::warn(
        QCoreApplication::translate("BootCurrentFinding",
                                    "This start came from Boot%1 %2, but the firmware's boot order begins with Boot%3 "
                                    "%4: Mint was picked by hand in the firmware's boot menu, or the order was changed "
                                    "since this start. If you had put Mint first (button 6) before this start, this "
                                    "firmware did not keep that order. → put Mint first in the firmware's own set-up "
                                    "screen as well: some firmware keeps only an order set there.")
            .arg(mint->num, mint->label, first, label_of(facts.firmware, first))));
}
