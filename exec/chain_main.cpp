// ostrel-chain: runs the commands of one confirmed sequence as root, one after
// another, whatever becomes of the window that started it.
//
//   ostrel-chain <timeout ms> <kill grace ms> {run|run-after-success|run-after-previous} <n> <arg>... ...
//
// Each command writes into our standard output and standard error; descriptor 3
// receives one report line when a command starts and one when it has ended.
// Exit status 0 when every command ran and exited 0, 1 otherwise, 2 for
// arguments that are not such a list.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <QFile>

#include "exec/chain_protocol.h"
#include "exec/process.h"

namespace {

constexpr int REPORT_FD = 3;

qint64 size_of(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    return static_cast<qint64>(st.st_size);
}

void report(ChainEvent event)
{
    event.out_size = size_of(STDOUT_FILENO);
    event.err_size = size_of(STDERR_FILENO);
    const QByteArray line = chain_event_line(event);
    qsizetype written = 0;
    while (written < line.size()) {
        const ssize_t n = ::write(REPORT_FD, line.constData() + written, static_cast<size_t>(line.size() - written));
        if (n <= 0)
            return; // nobody reads the report any more: the commands go on all the same
        written += n;
    }
}

ChainEvent ended(int index, const ProcessResult &result)
{
    ChainEvent event;
    event.index = index;
    event.failure = result.failure;
    switch (result.outcome) {
    case ProcessResult::Outcome::Exited:
        event.kind = ChainEvent::Kind::Exited;
        event.code = result.code;
        event.left_running = result.left_running;
        break;
    case ProcessResult::Outcome::NotFound:
        event.kind = ChainEvent::Kind::NotFound;
        break;
    case ProcessResult::Outcome::TimedOut:
        event.kind = ChainEvent::Kind::TimedOut;
        break;
    case ProcessResult::Outcome::Stuck:
        event.kind = ChainEvent::Kind::Stuck;
        break;
    case ProcessResult::Outcome::StartFailed:
    case ProcessResult::Outcome::KillFailed:
        event.kind = ChainEvent::Kind::Failed;
        break;
    }
    return event;
}

// The signals that end a program at logout or from a terminal: a repair half
// done is worse than one finished after its window has gone. The commands get
// the default handling back when they start.
void ignore_ending_signals()
{
    for (const int number : {SIGHUP, SIGINT, SIGTERM, SIGQUIT, SIGPIPE})
        ::signal(number, SIG_IGN);
}

int run(const ChainPlan &plan)
{
    bool all_ok = true;
    bool previous_ok = true;
    for (int i = 0; i < plan.steps.size(); ++i) {
        const ChainStep &step = plan.steps[i];
        if ((step.only_after_success && !all_ok) || (step.only_after_previous && !previous_ok)) {
            report({ChainEvent::Kind::Skipped, i, 0, 0, 0, false, {}});
            previous_ok = false;
            continue;
        }
        report({ChainEvent::Kind::Start, i, 0, 0, 0, false, {}});
        ProcessOptions options;
        options.timeout = plan.timeout;
        options.kill_grace = plan.kill_grace;
        options.inherit_output = true;
        const ProcessResult result = run_process(step.argv, options);
        const ChainEvent event = ended(i, result);
        report(event);
        previous_ok = event.kind == ChainEvent::Kind::Exited && event.code == 0;
        if (!previous_ok)
            all_ok = false;
        // As the window's own runner does: a command that could not be started
        // or stopped leaves the machine in a state the next one was not made for.
        if (event.kind == ChainEvent::Kind::Stuck || event.kind == ChainEvent::Kind::Failed)
            break;
    }
    return all_ok ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    ignore_ending_signals();
    // The report is ours alone: the commands do not inherit it.
    ::fcntl(REPORT_FD, F_SETFD, FD_CLOEXEC);
    // Arguments decoded as file names, the way the window encoded them.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QFile::decodeName(argv[i]);
    const std::optional<ChainPlan> plan = parse_chain_arguments(args);
    if (!plan) {
        std::fprintf(stderr,
                     "usage: ostrel-chain <timeout ms> <kill grace ms> {run|run-after-success|run-after-previous} <n> "
                     "<arg>... ...\n");
        return 2;
    }
    return run(*plan);
}
