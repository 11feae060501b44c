#pragma once

#include <QString>
#include <QStringList>

#include "support/scenario_machine.h"
#include "support/window_driver.h"

// What a confirmation showed and what then ran as root, in one form to compare.

// A query that reads and changes nothing, which an action may make before it refuses.
bool is_read_only_query(const QStringList &call);

// The "  $ " lines of a confirmation, without their prefix.
QStringList dollar_lines(const QString &text);

// Every command a confirmation shows, in its order: each "$" line without its
// indentation, with the lines that follow it up to the next "$" line or an
// empty line (a shell script of several lines); a step named by a "•" line
// is the command its details show under that name.
QStringList shown_commands(const SeenDialog &confirmation);

// The calls that pkexec's command made, rendered as the confirmation shows them.
QStringList run_as_root(const ScenarioMachine &m);

// The commands a recorded pkexec call hands to the chain runner, rendered as
// the confirmation shows them, in order (none for any other call).
// `stops_at_failure` tells whether each command after the first runs only after
// the ones before it succeeded.
struct ElevatedCommands {
    QStringList commands;
    bool stops_at_failure = false;
};
ElevatedCommands elevated_commands(const QStringList &pkexec_call);

// The pkexec call that hands these commands to the installed chain runner, as
// the stubs record it: the runner by its installed path, the window's time-out
// (300 s) and kill grace (10 s), then each command, every one after the first
// run only after success, GRUB's installs and the move of /boot/grub marked as
// writing the boot path.
QStringList chain_call(const ScenarioMachine &m, const QList<QStringList> &commands);
