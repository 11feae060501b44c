#pragma once

#include <QByteArray>

#include "support/scenario_machine.h"

// Writes the firmware variables of a captured listing into the machine's
// /sys/firmware/efi/efivars: each line of `ls -l` gives a variable's name and
// size; a line of plain `ls` gives the name, and the variable gets
// `size_when_unlisted` bytes.
void write_efivars(ScenarioMachine &m, const QByteArray &listing, qint64 size_when_unlisted = 0);

// The variables of a captured machine without crash dumps
// (tests/fixtures/efivars/starlabs_no_dumps.txt), or with thirty of them
// (dell_xps_dumps.txt, its variables 1,028 bytes each).
void write_efivars_without_dumps(ScenarioMachine &m);
void write_efivars_with_dumps(ScenarioMachine &m);
