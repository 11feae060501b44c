#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What `dpkg -S` wrote to standard error. For each pattern that matches no
// installed file it prints one line, "dpkg-query: no path found matching
// pattern {pattern}", and exits 1; but a damaged database (a file list lost in
// an interrupted dpkg run) also exits 1, after a warning, and then reports
// every path as unmatched. Only the plain lines are an answer.
struct DpkgSearchErrors {
    // The patterns named as matching nothing, in the order dpkg named them.
    QList<QByteArray> unmatched;
    // The first line that is not such an answer about one of the patterns
    // asked (a warning, an error), trimmed; empty when there is none.
    QString other;
};

// `err` is dpkg's standard error as it wrote it, and `patterns` the arguments
// the call was given, as dpkg_search_argument wrote them, encoded: dpkg names a
// pattern byte for byte as it received it. A pattern may hold a line break or a
// carriage return, so the bytes are matched pattern by pattern, not split into
// lines, and never decoded (decoding turns a CR into a line break).
DpkgSearchErrors read_dpkg_search_errors(const QByteArray &err, const QList<QByteArray> &patterns);

// What went wrong with `dpkg -S`, as "dpkg -S failed with exit status 2";
// `code` is the exit status, or minus the signal that killed it, and
// `first_error_line` the line that made its answer unusable (may be empty).
QString dpkg_query_failure(int code, const QString &first_error_line);
