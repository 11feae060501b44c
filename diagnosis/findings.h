#pragma once

#include <QList>

#include "diagnosis/machine_facts.h"
#include "exec/log_line.h"

// One family of Diagnose's findings: it reads the facts and appends its lines,
// each in the log's tags ("ok", "warn", "err") with the advice in its text. A
// fact that could not be read gives a line that says so, and no advice rests
// on it. A family reads nothing itself: what it needs is gathered into
// MachineFacts first.
using FindingFamily = void (*)(QList<LogLine> &lines, const MachineFacts &facts);

// Every family, in the order the summary shows them.
const QList<FindingFamily> &finding_families();
