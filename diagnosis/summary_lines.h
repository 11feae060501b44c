#pragma once

#include <QString>

#include "exec/log_line.h"

// One finding of Diagnose's summary: a line of text in the log's tag.
namespace finding {
LogLine ok(const QString &text);
LogLine warn(const QString &text);
LogLine err(const QString &text);
} // namespace finding

// "/dev/sda1" as the summary names it: "sda1".
QString short_name(const QString &path);
