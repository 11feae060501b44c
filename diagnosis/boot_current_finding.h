#pragma once

#include <QList>

#include "diagnosis/machine_facts.h"
#include "exec/log_line.h"

// Whether this start came from the internal Mint's entry while the firmware's
// boot order begins with another: then Mint was picked by hand in the
// firmware's boot menu (or the order changed since), and an order set before
// this start (button 6) was not kept.
void append_boot_current_finding(QList<LogLine> &lines, const MachineFacts &facts);
