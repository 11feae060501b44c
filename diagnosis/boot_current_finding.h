#pragma once

#include <QList>

#include "diagnosis/machine_facts.h"
#include "exec/log_line.h"

// Whether this start came from the internal Mint's entry while the firmware's
// boot order begins with another: then Mint was picked by hand in the
// firmware's boot menu (or the order changed since), and an order set before
// this start (button 6) was not kept.
void append_boot_current_finding(QList<LogLine> &lines, const MachineFacts &facts);

// Mint's entry when it is first in the boot order and this start came from
// another entry: the one sign Diagnose has of a firmware that skips its boot
// order. nullptr otherwise, or when the entries or BootCurrent are unknown.
const FirmwareEntry *mint_first_but_started_elsewhere(const MachineFacts &facts);
