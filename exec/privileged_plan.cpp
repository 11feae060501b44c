#include "exec/privileged_plan.h"

#include "exec/chain_protocol.h"
#include "exec/output_lines.h"
#include "exec/shell_quote.h"

namespace {

QString pkexec_description(const CommandSequence &commands)
{
    QStringList descriptions;
    for (const CommandStep &step : commands)
        descriptions << step.description;
    return QStringLiteral("As root (pkexec): ") + descriptions.join(QStringLiteral("; "));
}

} // namespace

namespace {

QString command_line(const QStringList &argv)
{
    return QStringLiteral("  $ ") + render_argv(argv);
}

QString text_of(const QStringList &lines, const QString &extra)
{
    QString text = QStringLiteral("This will run:\n\n") + lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (!extra.isEmpty())
        text += QLatin1Char('\n') + extra + QLatin1Char('\n');
    return text + QStringLiteral("\nProceed?");
}

} // namespace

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
        lines << QStringLiteral("  • ") + step.description + SCRIPT_IN_DETAILS_SUFFIX;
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
    return QStringLiteral("Ostrel's command runner is missing or cannot be run:\n    %1\n\nWithout it a closed window "
                          "could stop a repair half-way, so nothing was run. Reinstall Ostrel.")
        .arg(chain_program);
}
