#include "support/confirmed_commands.h"

#include <QRegularExpression>

#include "exec/shell_quote.h"

bool is_read_only_query(const QStringList &call)
{
    return call.value(0) == QLatin1String("findmnt") || call.value(0) == QLatin1String("lsblk");
}

QStringList dollar_lines(const QString &text)
{
    static const QRegularExpression line(QStringLiteral("^  \\$ (.*)$"), QRegularExpression::MultilineOption);
    QStringList lines;
    for (auto it = line.globalMatch(text); it.hasNext();)
        lines << it.next().captured(1);
    return lines;
}

QStringList run_as_root(const ScenarioMachine &m)
{
    QStringList rendered;
    bool after_pkexec = false;
    for (const QStringList &call : m.calls()) {
        if (after_pkexec)
            rendered << render_argv(call);
        after_pkexec = after_pkexec || call.value(0) == QLatin1String("pkexec");
    }
    return rendered;
}
