#pragma once

#include <QString>
#include <QStringList>

#include "support/scenario_machine.h"

// What a confirmation showed and what then ran as root, in one form to compare.

// A query that reads and changes nothing, which an action may make before it refuses.
bool is_read_only_query(const QStringList &call);

// The "  $ " lines of a confirmation, without their prefix.
QStringList dollar_lines(const QString &text);

// The calls that pkexec's command made, rendered as the confirmation shows them.
QStringList run_as_root(const ScenarioMachine &m);
