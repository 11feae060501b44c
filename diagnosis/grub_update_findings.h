#pragma once

#include <QList>

#include "diagnosis/machine_facts.h"
#include "exec/log_line.h"

// The summary's lines about GRUB package updates on a USB system (none on any
// other): whether the package's answers keep them to the USB drive, away from
// the firmware's boot entries, and renewing the drive's fallback loader.
void append_grub_update_findings(QList<LogLine> &lines, const MachineFacts &facts);
