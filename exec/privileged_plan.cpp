#include "exec/privileged_plan.h"

#include <QCoreApplication>

#include "exec/chain_protocol.h"
#include "exec/output_lines.h"
#include "exec/shell_quote.h"

namespace {

QString pkexec_description(const CommandSequence &commands)
{
    QStringList descriptions;
    for (const CommandStep &step : commands)
        descriptions << step.description;
    //: A step's description: %1 lists what the steps do, separated by semicolons
    return QCoreApplication::translate("PrivilegedPlan", "As root (pkexec): %1")
        .arg(descriptions.join(QStringLiteral("; ")));
}

} // namespace

namespace {

QString command_line(const QStringList &argv)
{
    return QStringLiteral("  $ ") + render_argv(argv);
}

QString text_of(const QStringList &lines, const QString &extra)
{
    QString text = QCoreApplication::translate("PrivilegedPlan", "This will run:") + QStringLiteral("\n\n") +
                   lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (!extra.isEmpty())
        text += QLatin1Char('\n') + extra + QLatin1Char('\n');
    return text + QLatin1Char('\n') + QCoreApplication::translate("PrivilegedPlan", "Proceed?");
}

} // namespace

QString script_in_details_suffix()
{
    //: Follows a step's description in the list of what will run; "Show Details…" is the button of the message box
    //: that shows the script
    return QCoreApplication::translate("PrivilegedPlan",
                                       " -- a script of Ostrel's own, shown exactly under \"Show Details…\"");
}

QString confirmation_text(const QList<QStringList> &argv_list, const QString &extra)
{
    QStringList lines;
    for (const QStringList &argv : argv_list)
        lines << command_line(argv);
    return text_of(lines, extra);
}

Confirmation confirmation_of(const CommandSequence &commands, const QString &extra)
{
    QStringList lines;
    QStringList details;
    for (const CommandStep &step : commands) {
        if (!step.script_in_details) {
            lines << command_line(step.argv);
            continue;
        }
        lines << QStringLiteral("  • ") + step.description + script_in_details_suffix();
        details << step.description + QStringLiteral(":\n\n") + command_line(step.argv) + QLatin1Char('\n');
    }
    return {text_of(lines, extra), details.join(QLatin1Char('\n'))};
}

CommandStep pkexec_step(const CommandSequence &commands, const QString &pkexec)
{
    QStringList scripts;
    for (const CommandStep &step : commands)
        scripts << render_argv(step.argv);
    return {pkexec_description(commands),
            {pkexec, PKEXEC_SHELL, QStringLiteral("-c"), scripts.join(QStringLiteral(" && "))}};
}

CommandStep pkexec_chain_step(const CommandSequence &commands, const QString &chain_program,
                              std::chrono::milliseconds timeout, const QString &pkexec)
{
    QStringList argv{pkexec, chain_program};
    argv << chain_arguments(chain_plan_stopping_at_failure(commands, timeout, CHAIN_KILL_GRACE));
    CommandStep step{pkexec_description(commands), argv};
    // The chain keeps the first 4 MiB of each command's streams itself; its own
    // lines and the next commands' markers must not fall behind an early
    // command's flood.
    step.output_limit = OutputLines::LIMIT * (commands.size() + 1);
    return step;
}

QString chain_missing_message(const QString &chain_program)
{
    //: %1 is the path of Ostrel's command runner
    return QCoreApplication::translate("PrivilegedPlan",
                                       "Ostrel's command runner is missing or cannot be run:\n    %1\n\nWithout it a "
                                       "closed window could stop a repair half-way, so nothing was run. Reinstall "
                                       "Ostrel.")
        .arg(chain_program);
}

// The "[ OK ]" and "[ !! ]" marks are the log's own, the same in every language.
QString done_ok_notice()
{
    //: %1 is the mark "[ OK ]"
    return QLatin1Char('\n') +
           QCoreApplication::translate("PrivilegedPlan", "%1 Changes written, process complete.")
               .arg(QStringLiteral("[ OK ]")) +
           QStringLiteral("\n\n");
}

QString done_error_notice()
{
    //: %1 is the mark "[ !! ]"
    return QLatin1Char('\n') +
           QCoreApplication::translate("PrivilegedPlan",
                                       "%1 Finished, but with errors -- review the log above before rebooting.")
               .arg(QStringLiteral("[ !! ]")) +
           QStringLiteral("\n\n");
}

QString no_pkexec_message()
{
    //: %1 is the package policykit-1
    return QCoreApplication::translate("PrivilegedPlan", "pkexec is not installed and you are not root.\nEither "
                                                         "install %1 or launch this tool with sudo.")
        .arg(QStringLiteral("policykit-1"));
}
