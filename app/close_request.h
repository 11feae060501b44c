#pragma once

#include <QString>

#include "exec/command_step.h"

// What the window says when it is asked to close, or to quit, while commands
// that change the system are running. Nothing may cut them short: a root
// command stopped half-way can leave the machine unable to boot.

QString keep_open_button();
QString close_when_done_button();

QString close_while_running_text(const CommandStep &running);
QString close_when_done_note();
QString quit_requested_note(int signal_number);
// "Keep Ostrel open" after "Close when done": the earlier note no longer holds.
QString close_cancelled_note();

// A close was pending, but the commands did not all succeed, or they ended
// with a warning the user must act on: the window stays, so that it is seen
// before anyone reboots.
enum class StayReason { Failure, Warning };
QString stayed_open_note(StayReason reason = StayReason::Failure);
// `saved_log` is where the log was written for a quit asked from outside the
// window (a logout may never show it), `save_error` why it could not be; both
// empty for a close from the window.
QString stayed_open_text(const QString &saved_log, const QString &save_error, StayReason reason = StayReason::Failure);
QString stayed_open_stderr_line(const QString &saved_log, const QString &save_error,
                                StayReason reason = StayReason::Failure);
