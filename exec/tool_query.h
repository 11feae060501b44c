#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>

#include <QString>
#include <QStringList>

#include "exec/process.h"

// A tool that is installed but cannot be started ends the handler that needed
// it; the window reports it on standard error and carries on.
class ToolStartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A query that did not answer in time (a dying disk can hang lsblk, findmnt,
// blkid or dpkg). Deliberately not a ToolStartError: no probe may turn it into
// its "unknown" answer, which some checks let pass; the handler that asked
// ends with an error dialog instead, and nothing is changed.
class QueryTimedOut : public std::runtime_error {
public:
    explicit QueryTimedOut(const QStringList &argv);
    const QString &user_message() const { return message_; }
    const QStringList &argv() const { return argv_; }

private:
    QString message_;
    QStringList argv_;
};

// How long a read-only query may take; tests shorten it.
std::chrono::milliseconds query_timeout();
void set_query_timeout(std::chrono::milliseconds timeout);

// A short read-only query run to its end on the calling thread, bounded by
// query_timeout(), without logging. nullopt when the tool is not installed.
// `environment`: variables the tool gets on top of ours; `keep_bytes`: the
// outputs also as bytes (ProcessResult::out_bytes, err_bytes).
std::optional<ProcessResult> query_tool(const QStringList &argv,
                                        const QList<QPair<QByteArray, QByteArray>> &environment = {},
                                        bool keep_bytes = false);
