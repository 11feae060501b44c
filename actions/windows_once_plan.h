#pragma once

#include <optional>

#include <QString>

#include "diagnosis/machine_facts.h"
#include "exec/command_step.h"

// "Restart into Windows once": the firmware's BootNext, which it uses for the
// next start alone and then clears, so the start after that follows the boot
// order again (Mint first). Nothing else changes.

QString windows_once_action();
QString windows_once_title();
QString restart_now_title();

// The Windows entry to start: the first that shows Windows (active, its
// partition on an attached drive); nullopt when there is none.
std::optional<FirmwareEntry> windows_entry_to_start(const MachineFacts &facts);

// Why there is nothing to start, for the error dialog.
QString no_windows_entry_message(const MachineFacts &facts);

CommandSequence windows_once_sequence(const FirmwareEntry &windows);
QString windows_once_explanation(const FirmwareEntry &windows);
QString restart_now_question(const FirmwareEntry &windows);
CommandSequence restart_sequence();
