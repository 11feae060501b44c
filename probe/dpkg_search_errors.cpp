#include "probe/dpkg_search_errors.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>

#include "exec/text_decode.h"

namespace {

const QByteArray UNMATCHED_PREFIX = "dpkg-query: no path found matching pattern ";

bool holds_at(const QByteArray &bytes, qsizetype pos, const QByteArray &part)
{
    return pos + part.size() <= bytes.size() &&
           std::memcmp(bytes.constData() + pos, part.constData(), static_cast<size_t>(part.size())) == 0;
}

// The longest pattern whose line starts at `pos`: of "/etc/grub.d/1" and
// "/etc/grub.d/1\n2", the line "...pattern /etc/grub.d/1\n2\n" names the second.
qsizetype unmatched_line_at(const QByteArray &err, qsizetype pos, const QList<QByteArray> &by_length,
                            QByteArray *pattern)
{
    if (!holds_at(err, pos, UNMATCHED_PREFIX))
        return -1;
    const qsizetype name_start = pos + UNMATCHED_PREFIX.size();
    for (const QByteArray &candidate : by_length) {
        if (!holds_at(err, name_start, candidate))
            continue;
        const qsizetype end = name_start + candidate.size();
        if (end == err.size() || err.at(end) == '\n') {
            *pattern = candidate;
            return std::min(end + 1, err.size());
        }
    }
    return -1;
}

} // namespace

DpkgSearchErrors read_dpkg_search_errors(const QByteArray &err, const QList<QByteArray> &patterns)
{
    QList<QByteArray> by_length = patterns;
    std::stable_sort(by_length.begin(), by_length.end(),
                     [](const QByteArray &a, const QByteArray &b) { return a.size() > b.size(); });

    DpkgSearchErrors errors;
    qsizetype pos = 0;
    while (pos < err.size()) {
        QByteArray pattern;
        const qsizetype next = unmatched_line_at(err, pos, by_length, &pattern);
        if (next >= 0) {
            errors.unmatched << pattern;
            pos = next;
            continue;
        }
        qsizetype end = err.indexOf('\n', pos);
        if (end < 0)
            end = err.size();
        const QString line = decode_output(err.mid(pos, end - pos)).trimmed();
        if (!line.isEmpty()) {
            errors.other = line;
            return errors;
        }
        pos = end + 1;
    }
    return errors;
}

QString dpkg_query_failure(int code, const QString &first_error_line)
{
    const QString dpkg_search = QStringLiteral("dpkg -S");
    if (code == 1 && !first_error_line.isEmpty())
        //: %1 is the command dpkg -S
        return QCoreApplication::translate("DpkgSearchErrors", "%1 printed a warning or an error besides its answer")
            .arg(dpkg_search);
    if (code >= 0)
        //: %1 is the command dpkg -S, %2 its exit status
        return QCoreApplication::translate("DpkgSearchErrors", "%1 failed with exit status %2")
            .arg(dpkg_search, QString::number(code));
    //: %1 is the command dpkg -S, %2 a signal's number
    return QCoreApplication::translate("DpkgSearchErrors", "%1 was killed by signal %2")
        .arg(dpkg_search, QString::number(-code));
}
