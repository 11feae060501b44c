#include "support/confirmed_commands.h"

#include <QRegularExpression>

#include "exec/chain_protocol.h"
#include "exec/privileged_plan.h"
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

namespace {

QStringList command_lines(const QString &text)
{
    QStringList commands;
    bool in_command = false;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("  $ "))) {
            commands << line.mid(4);
            in_command = true;
        } else if (line.isEmpty()) {
            in_command = false;
        } else if (in_command) {
            commands.last() += QLatin1Char('\n') + line;
        }
    }
    return commands;
}

// The command the details show under `description`, or the description
// itself when they show none (so that a comparison fails and names it).
QString command_in_details(const QString &details, const QString &description)
{
    const QString heading = description + QStringLiteral(":\n\n");
    const qsizetype at = details.indexOf(heading);
    if (at < 0)
        return description;
    return command_lines(details.mid(at + heading.size())).value(0, description);
}

} // namespace

QStringList shown_commands(const SeenDialog &confirmation)
{
    // Each step named in plain words stands for the command its details show.
    const QString &suffix = script_in_details_suffix();
    QStringList lines;
    for (const QString &line : confirmation.text.split(QLatin1Char('\n'))) {
        const bool named = line.startsWith(QStringLiteral("  • ")) && line.endsWith(suffix);
        lines << (named ? QStringLiteral("  $ ") +
                              command_in_details(confirmation.details, line.mid(4).chopped(suffix.size())) +
                              QStringLiteral("\n")
                        : line);
    }
    return command_lines(lines.join(QLatin1Char('\n')));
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

ElevatedCommands elevated_commands(const QStringList &pkexec_call)
{
    ElevatedCommands elevated;
    const std::optional<ChainPlan> plan = pkexec_call.value(1).endsWith(QLatin1String("/ostrel-chain"))
                                              ? parse_chain_arguments(pkexec_call.mid(2))
                                              : std::nullopt;
    if (!plan)
        return elevated;
    elevated.stops_at_failure = true;
    for (qsizetype i = 0; i < plan->steps.size(); ++i) {
        elevated.commands << render_argv(plan->steps[i].argv);
        elevated.stops_at_failure = elevated.stops_at_failure && (i == 0 || plan->steps[i].only_after_success);
    }
    return elevated;
}

QStringList chain_call(const ScenarioMachine &m, const QList<QStringList> &commands)
{
    QStringList call{QStringLiteral("pkexec"), m.root_path(QStringLiteral("/usr/libexec/ostrel/ostrel-chain")),
                     QStringLiteral("300000"), QStringLiteral("10000")};
    bool first = true;
    for (const QStringList &argv : commands) {
        // GRUB's installs and the move of /boot/grub write the boot path: never killed at the time-out.
        if (argv.value(0) == QLatin1String("grub-install") ||
            (argv.value(0) == QLatin1String("mv") && argv.contains(QStringLiteral("/boot/grub"))))
            call << QStringLiteral("boot-path");
        call << (first ? QStringLiteral("run") : QStringLiteral("run-after-success")) << QString::number(argv.size())
             << argv;
        first = false;
    }
    return call;
}
