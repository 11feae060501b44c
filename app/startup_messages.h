#pragma once

#include <functional>

#include <QList>
#include <QString>

struct LogLine {
    QString text;
    QString tag;
    bool operator==(const LogLine &) const = default;
};

// What the window reports about the machine at start: only information, nothing
// is disabled or refused because of it.
QList<LogLine> startup_messages(bool is_root, bool uefi, const std::function<bool(const QString &)> &tool_found);
