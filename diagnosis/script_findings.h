#pragma once

#include <QList>

#include "diagnosis/machine_facts.h"
#include "exec/log_line.h"

// The scripts in /etc/grub.d that no package owns, or why their owners are not known.
void append_script_findings(QList<LogLine> &lines, const MachineFacts &facts);
