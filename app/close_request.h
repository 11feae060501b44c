#pragma once

#include <QString>

#include "exec/command_step.h"

// What the window says when it is asked to close, or to quit, while commands
// that change the system are running. Nothing may cut them short: a root
// command stopped half-way can leave the machine unable to boot.

inline const QString KEEP_OPEN_BUTTON = QStringLiteral("Keep Ostrel open");
inline const QString CLOSE_WHEN_DONE_BUTTON = QStringLiteral("Close when done");

QString close_while_running_text(const CommandStep &running);
QString close_when_done_note();
QString quit_requested_note(int signal_number);
