#pragma once

#include <QList>

#include "diagnosis/machine_facts.h"
#include "exec/log_line.h"

// Crash dumps in the NVRAM and its room, as the buttons that rewrite the
// "ubuntu" entry judge them (guards/nvram_guard.h): what makes them refuse is
// named here first, with the way out. Nothing is said when efivarfs could not
// be listed: the buttons say it then, before they ask.
void append_nvram_findings(QList<LogLine> &lines, const MachineFacts &facts);
