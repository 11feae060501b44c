#pragma once

#include <QList>

#include "diagnosis/machine_facts.h"
#include "exec/log_line.h"

// Run from outside the internal Mint (the USB Mint, a live session): whether
// button 4 can repair the internal Mint from here, and its boot path as seen
// from here (its firmware entry, the ESPs of its drive).
void append_rescue_findings(QList<LogLine> &lines, const MachineFacts &facts);
