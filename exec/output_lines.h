#pragma once

#include <QByteArray>
#include <QString>

// One stream of a command's output, cut into whole lines for the log as it
// arrives. At most LIMIT bytes of it are kept and shown; the rest is counted,
// so that a command printing without end cannot fill the memory or the log.
class OutputLines {
public:
    static constexpr qint64 LIMIT = 4 * 1024 * 1024;

    // `limit`: more for a step that holds several commands, each capped by the
    // chain runner itself (pkexec_chain_step).
    OutputLines() = default;
    explicit OutputLines(qint64 limit) : limit_(limit) {}

    // The decoded whole lines that `bytes` completes; an unfinished last line waits.
    QString take(const QByteArray &bytes);
    // The unfinished last line, once the command has ended.
    QString finish();
    qint64 dropped() const { return dropped_; }

private:
    QString cut_at_limit();

    qint64 limit_ = LIMIT;
    QByteArray pending_;
    qint64 shown_ = 0;
    qint64 dropped_ = 0;
};

// Said once per stream after a command whose output went past the limit.
QString output_dropped_message(qint64 dropped_bytes, bool standard_error);
