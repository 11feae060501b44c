#pragma once

#include <QList>

#include "diagnosis/machine_facts.h"
#include "exec/log_line.h"

// Diagnose's word on BitLocker: which partitions lsblk reports as BitLocker,
// or that this could not be checked; and every "→ press 6" advice among
// `lines` gets the same caution, since a changed boot order can make Windows
// ask for its recovery key. Append it after the findings it cautions.
void append_bitlocker_findings(QList<LogLine> &lines, const MachineFacts &facts);
