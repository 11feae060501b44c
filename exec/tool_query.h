#pragma once

#include <optional>
#include <stdexcept>

#include <QStringList>

#include "exec/process.h"

// A tool that is installed but cannot be started ends the handler that needed
// it; the window reports it on standard error and carries on.
class ToolStartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A short read-only query run to its end on the calling thread, without a
// time-out and without logging. nullopt when the tool is not installed.
std::optional<ProcessResult> query_tool(const QStringList &argv);
