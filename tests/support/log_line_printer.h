#pragma once

#include <ostream>

#include "exec/log_line.h"

// Lets a failed comparison of log lines show their text and tag instead of bytes.
inline void PrintTo(const LogLine &line, std::ostream *os)
{
    *os << '[' << line.tag.toStdString() << "] " << line.text.toStdString();
}
