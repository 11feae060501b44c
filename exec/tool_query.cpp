#include "exec/tool_query.h"

#include <atomic>

#include <QCoreApplication>

#include "exec/shell_quote.h"
#include "exec/std_string.h"

namespace {

std::atomic<long long> timeout_ms{15'000};

QString timed_out_message(const QStringList &argv)
{
    //: %1 is a command line such as "lsblk -J ...", %2 a number of seconds
    return QCoreApplication::translate("ToolQuery",
                                       "The query \"%1\" did not answer within %2 seconds. A failing disk (often a "
                                       "USB drive) can make such queries hang.\n\nNothing was changed. Check the "
                                       "drives (unplug one that is failing), then try again.")
        .arg(render_argv(argv), QString::number(static_cast<double>(timeout_ms.load()) / 1000.0));
}

} // namespace

QueryTimedOut::QueryTimedOut(const QStringList &argv)
    : std::runtime_error(std_string_of(timed_out_message(argv))), message_(timed_out_message(argv)), argv_(argv)
{
}

std::chrono::milliseconds query_timeout()
{
    return std::chrono::milliseconds(timeout_ms.load());
}

void set_query_timeout(std::chrono::milliseconds timeout)
{
    timeout_ms.store(timeout.count());
}

std::optional<ProcessResult> query_tool(const QStringList &argv,
                                        const QList<QPair<QByteArray, QByteArray>> &environment, bool keep_bytes)
{
    ProcessOptions options;
    options.environment = environment;
    options.keep_bytes = keep_bytes;
    options.timeout = query_timeout();
    // A query runs with our own rights, so the kill is never refused; only
    // a child stuck in the kernel can outlast it, and then not for long.
    options.kill_grace = std::chrono::milliseconds(2'000);
    ProcessResult result = run_process(argv, options);
    switch (result.outcome) {
    case ProcessResult::Outcome::NotFound:
        return std::nullopt;
    case ProcessResult::Outcome::Exited:
        return result;
    case ProcessResult::Outcome::TimedOut:
    case ProcessResult::Outcome::Stuck:
    case ProcessResult::Outcome::Abandoned:
        throw QueryTimedOut(argv);
    default:
        throw ToolStartError(std_string_of(result.failure));
    }
}
