#pragma once

#include <QList>

#include "diagnosis/machine_facts.h"
#include "exec/log_line.h"

// A Windows firmware entry left behind on a machine where nothing else shows
// Windows: said to start nothing, so that no advice about Windows rests on it.
void append_windows_entry_findings(QList<LogLine> &lines, const MachineFacts &facts);
