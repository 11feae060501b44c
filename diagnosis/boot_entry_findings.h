#pragma once

#include <QList>
#include <QString>

#include "diagnosis/machine_facts.h"
#include "exec/log_line.h"

// The summary's lines about the firmware: each boot entry that names a
// partition, whether the internal Mint has its entry, and what boots first;
// nothing on a machine that did not start through UEFI.
void append_boot_entry_findings(QList<LogLine> &lines, const MachineFacts &facts);

// The words with which the lines above advise button 6, as they read in them.
QString press_6_advice();
