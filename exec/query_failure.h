#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "exec/process.h"
#include "exec/tool_query.h"

// Why a read-only query gave no answer to go by, in words that fit after
// "could not be read": "efibootmgr is not installed", "efibootmgr -v exited
// with status 2, saying: EFI variables are not supported on this system.".
// nullopt when it answered (exit status 0). `result` is query_tool's.
std::optional<QString> query_failure(const QStringList &argv, const std::optional<ProcessResult> &result);

// "lsblk -J ... did not answer within 15 seconds"
QString query_timeout_reason(const QueryTimedOut &timed_out);
