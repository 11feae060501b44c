#include "exec/query_failure.h"

#include <QCoreApplication>

#include "exec/shell_quote.h"

std::optional<QString> query_failure(const QStringList &argv, const std::optional<ProcessResult> &result)
{
    if (!result)
        //: %1 is a program such as efibootmgr
        return QCoreApplication::translate("QueryFailure", "%1 is not installed").arg(argv.value(0));
    if (result->code == 0)
        return std::nullopt;
    const QString said = result->err.trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
    const QString command = render_argv(argv);
    const QString code = QString::number(result->code);
    if (said.isEmpty())
        //: %1 is a command line such as "efibootmgr -v", %2 its exit status
        return QCoreApplication::translate("QueryFailure", "%1 exited with status %2 and printed no error message")
            .arg(command, code);
    //: %1 is a command line such as "efibootmgr -v", %2 its exit status, %3 the first line of its error output
    return QCoreApplication::translate("QueryFailure", "%1 exited with status %2, saying: %3").arg(command, code, said);
}

QString query_timeout_reason(const QueryTimedOut &timed_out)
{
    //: %1 is a command line such as "lsblk -J ...", %2 a number of seconds
    return QCoreApplication::translate("QueryFailure", "%1 did not answer within %2 seconds")
        .arg(render_argv(timed_out.argv()), QString::number(static_cast<double>(query_timeout().count()) / 1000.0));
}
