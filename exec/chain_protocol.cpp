#include "exec/chain_protocol.h"

#include <array>
#include <utility>

namespace {

const QString RUN = QStringLiteral("run");
const QString RUN_AFTER_SUCCESS = QStringLiteral("run-after-success");
const QString RUN_AFTER_PREVIOUS = QStringLiteral("run-after-previous");
const QString RUN_ALWAYS = QStringLiteral("run-always");
const QString BOOT_PATH = QStringLiteral("boot-path");

constexpr std::array<std::pair<ChainEvent::Kind, const char *>, 9> KIND_NAMES{{
    {ChainEvent::Kind::Start, "start"},
    {ChainEvent::Kind::Exited, "exited"},
    {ChainEvent::Kind::NotFound, "not-found"},
    {ChainEvent::Kind::TimedOut, "timed-out"},
    {ChainEvent::Kind::Stuck, "stuck"},
    {ChainEvent::Kind::Failed, "failed"},
    {ChainEvent::Kind::Skipped, "skipped"},
    {ChainEvent::Kind::Waiting, "waiting"},
    {ChainEvent::Kind::Abandoned, "abandoned"},
}};

std::optional<qint64> non_negative(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

} // namespace

ChainPlan chain_plan(const CommandSequence &commands, std::chrono::milliseconds timeout,
                     std::chrono::milliseconds kill_grace)
{
    ChainPlan plan{timeout, kill_grace, {}};
    for (const CommandStep &step : commands)
        plan.steps.append({step.argv, step.only_after_success && !step.always_runs,
                           step.only_after_previous && !step.always_runs, step.writes_boot_path, step.always_runs});
    return plan;
}

ChainPlan chain_plan_stopping_at_failure(const CommandSequence &commands, std::chrono::milliseconds timeout,
                                         std::chrono::milliseconds kill_grace)
{
    ChainPlan plan{timeout, kill_grace, {}};
    for (const CommandStep &step : commands)
        plan.steps.append(
            {step.argv, !plan.steps.isEmpty() && !step.always_runs, false, step.writes_boot_path, step.always_runs});
    return plan;
}

QStringList chain_arguments(const ChainPlan &plan)
{
    QStringList args{QString::number(plan.timeout.count()), QString::number(plan.kill_grace.count())};
    for (const ChainStep &step : plan.steps) {
        const QString &when = step.always                ? RUN_ALWAYS
                              : step.only_after_success  ? RUN_AFTER_SUCCESS
                              : step.only_after_previous ? RUN_AFTER_PREVIOUS
                                                         : RUN;
        if (step.writes_boot_path)
            args << BOOT_PATH;
        args << when << QString::number(step.argv.size()) << step.argv;
    }
    return args;
}

std::optional<ChainPlan> parse_chain_arguments(const QStringList &args)
{
    if (args.size() < 2)
        return std::nullopt;
    const std::optional<qint64> timeout = non_negative(args[0]);
    const std::optional<qint64> grace = non_negative(args[1]);
    if (!timeout || !grace || !chain_time_limits_problem(args).isEmpty())
        return std::nullopt;
    ChainPlan plan{std::chrono::milliseconds(*timeout), std::chrono::milliseconds(*grace), {}};
    qsizetype at = 2;
    while (at < args.size()) {
        const bool writes_boot_path = args[at] == BOOT_PATH;
        if (writes_boot_path && ++at == args.size())
            return std::nullopt;
        if (args[at] != RUN && args[at] != RUN_AFTER_SUCCESS && args[at] != RUN_AFTER_PREVIOUS &&
            args[at] != RUN_ALWAYS)
            return std::nullopt;
        const bool after_success = args[at] == RUN_AFTER_SUCCESS;
        const bool after_previous = args[at] == RUN_AFTER_PREVIOUS;
        const bool always = args[at] == RUN_ALWAYS;
        const std::optional<qint64> count = at + 1 < args.size() ? non_negative(args[at + 1]) : std::nullopt;
        if (!count || *count == 0 || *count > args.size() - at - 2)
            return std::nullopt;
        plan.steps.append({args.mid(at + 2, *count), after_success, after_previous, writes_boot_path, always});
        at += 2 + *count;
    }
    return plan;
}

// Said by ostrel-chain, which runs as root with no translator: not marked for translation.
QString chain_time_limits_problem(const QStringList &args)
{
    const std::optional<qint64> timeout = non_negative(args.value(0));
    const std::optional<qint64> grace = non_negative(args.value(1));
    if (timeout && (*timeout < CHAIN_TIMEOUT_MIN.count() || *timeout > CHAIN_TIMEOUT_MAX.count())) {
        return QStringLiteral("the time-out must be from %1 to %2 ms, not %3")
            .arg(CHAIN_TIMEOUT_MIN.count())
            .arg(CHAIN_TIMEOUT_MAX.count())
            .arg(*timeout);
    }
    if (grace && *grace > CHAIN_KILL_GRACE_MAX.count())
        return QStringLiteral("the kill grace must be at most %1 ms, not %2")
            .arg(CHAIN_KILL_GRACE_MAX.count())
            .arg(*grace);
    return {};
}

QByteArray chain_event_line(const ChainEvent &event)
{
    const char *kind = "failed";
    for (const auto &[k, name] : KIND_NAMES) {
        if (k == event.kind)
            kind = name;
    }
    // One line, whatever the failure text holds.
    QString failure = event.failure;
    failure.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QByteArray(kind) + ' ' + QByteArray::number(event.index) + ' ' + QByteArray::number(event.code) + ' ' +
           QByteArray::number(event.out_size) + ' ' + QByteArray::number(event.err_size) + ' ' +
           (event.left_running ? '1' : '0') + ' ' + failure.toUtf8() + '\n';
}

std::optional<ChainEvent> parse_chain_event(const QByteArray &line)
{
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() < 7)
        return std::nullopt;
    ChainEvent event;
    bool known = false;
    for (const auto &[k, name] : KIND_NAMES) {
        if (fields[0] == name) {
            event.kind = k;
            known = true;
        }
    }
    bool ok_index = false, ok_code = false, ok_out = false, ok_err = false;
    event.index = fields[1].toInt(&ok_index);
    event.code = fields[2].toInt(&ok_code);
    event.out_size = fields[3].toLongLong(&ok_out);
    event.err_size = fields[4].toLongLong(&ok_err);
    if (!known || !ok_index || !ok_code || !ok_out || !ok_err || event.index < 0 || event.out_size < 0 ||
        event.err_size < 0 || (fields[5] != "0" && fields[5] != "1"))
        return std::nullopt;
    event.left_running = fields[5] == "1";
    qsizetype failure_at = -1;
    for (int spaces = 0; spaces < 6; ++spaces)
        failure_at = line.indexOf(' ', failure_at + 1);
    event.failure = QString::fromUtf8(line.mid(failure_at + 1));
    return event;
}
