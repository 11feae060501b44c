#pragma once

#include <QString>

#include "exec/command_step.h"

// Button 3: update-grub alone, the simplest action that asks before it runs.

QString menu_rebuild_title();
QString menu_rebuild_tip();

CommandSequence menu_rebuild_sequence();
