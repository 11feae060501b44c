#pragma once

#include "exec/command_step.h"

// Buttons 1 and 2: read-only commands, run with the program's own rights and
// without a confirmation.

CommandSequence diagnose_sequence();
CommandSequence show_menu_sequence();
