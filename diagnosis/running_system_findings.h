#pragma once

#include <QList>

#include "diagnosis/machine_facts.h"
#include "exec/log_line.h"

// Where the running system is (the internal drive or a USB drive), whether the
// block devices could be read, and whether it started through UEFI.
void append_running_system_findings(QList<LogLine> &lines, const MachineFacts &facts);
