#include "exec/query_failure.h"

#include "exec/shell_quote.h"

std::optional<QString> query_failure(const QStringList &argv, const std::optional<ProcessResult> &result)
{
    if (!result)
        return QStringLiteral("%1 is not installed").arg(argv.value(0));
    if (result->code == 0)
        return std::nullopt;
    const QString said = result->err.trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
    const QString exited = QStringLiteral("%1 exited with status %2").arg(render_argv(argv)).arg(result->code);
    return said.isEmpty() ? exited + QStringLiteral(" and printed no error message")
                          : exited + QStringLiteral(", saying: ") + said;
}

QString query_timeout_reason(const QueryTimedOut &timed_out)
{
    return QStringLiteral("%1 did not answer within %2 seconds")
        .arg(render_argv(timed_out.argv()))
        .arg(QString::number(static_cast<double>(query_timeout().count()) / 1000.0));
}
