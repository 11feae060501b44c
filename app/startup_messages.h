#pragma once

#include <functional>

#include <QList>
#include <QString>

#include "exec/log_line.h"

// What the window reports about the machine at start: only information, nothing
// is disabled or refused because of it.
QList<LogLine> startup_messages(bool is_root, bool uefi, const std::function<bool(const QString &)> &tool_found);
