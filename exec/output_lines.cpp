#include "exec/output_lines.h"

#include <QCoreApplication>

#include "exec/text_decode.h"

QString OutputLines::take(const QByteArray &bytes)
{
    if (shown_ >= limit_) {
        dropped_ += bytes.size();
        return {};
    }
    pending_ += bytes;
    if (shown_ + pending_.size() > limit_)
        return cut_at_limit();
    const qsizetype end = pending_.lastIndexOf('\n');
    if (end < 0)
        return {};
    const QByteArray whole = pending_.left(end + 1);
    pending_.remove(0, end + 1);
    shown_ += whole.size();
    return decode_output(whole);
}

// What fits is shown up to its last whole line (or up to the limit, for one
// line longer than all of it); the rest is dropped from here on.
QString OutputLines::cut_at_limit()
{
    const qsizetype room = static_cast<qsizetype>(limit_ - shown_);
    qsizetype end = pending_.lastIndexOf('\n', room - 1) + 1;
    if (end == 0)
        end = room;
    const QByteArray shown = pending_.left(end);
    dropped_ += pending_.size() - end;
    pending_.clear();
    shown_ = limit_;
    return decode_output(shown);
}

QString OutputLines::finish()
{
    const QString rest = decode_output(pending_);
    shown_ += pending_.size();
    pending_.clear();
    return rest;
}

QString output_dropped_message(qint64 dropped_bytes, bool standard_error)
{
    const QString bytes = QString::number(dropped_bytes);
    const QString limit = QString::number(OutputLines::LIMIT / (1024 * 1024));
    //: %1 is a number of bytes, %2 a number of MiB
    const QString text =
        standard_error ? QCoreApplication::translate("OutputLines", "[%1 more bytes of standard error were not "
                                                                    "shown: Ostrel keeps the first %2 MiB of each "
                                                                    "command's output.]")
                             .arg(bytes, limit)
                       //: %1 is a number of bytes, %2 a number of MiB
                       : QCoreApplication::translate("OutputLines", "[%1 more bytes of standard output were not "
                                                                    "shown: Ostrel keeps the first %2 MiB of each "
                                                                    "command's output.]")
                             .arg(bytes, limit);
    return QLatin1Char('\n') + text + QLatin1Char('\n');
}
