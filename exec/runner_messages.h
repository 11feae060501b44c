#pragma once

#include <chrono>

#include <QString>

#include "exec/command_step.h"

// The runner's own log texts about the steps it ran, shared with the tests.
QString step_header(const CommandStep &step);
QString timeout_message(std::chrono::milliseconds timeout);
QString unkillable_message(const CommandStep &step, std::chrono::milliseconds timeout);
// A command that writes the boot path went past `timeout`: waited for, not killed.
QString patience_message(const CommandStep &step, std::chrono::milliseconds timeout,
                         std::chrono::milliseconds patience);
// ...and still ran `patience` later: left running.
QString abandoned_message(std::chrono::milliseconds timeout, std::chrono::milliseconds patience);
QString stuck_message(std::chrono::milliseconds timeout, std::chrono::milliseconds kill_grace);
QString worker_failed_message(const QString &reason);
QString epilogue_failed_message(const QString &reason);
QString skipped_message(const CommandStep &step);
QString left_running_message();
QString chain_ended_early_message(int code);
