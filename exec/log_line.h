#pragma once

#include <QString>

// One piece of log text and the tag that gives its look.
struct LogLine {
    QString text;
    QString tag;
    bool operator==(const LogLine &) const = default;
};
