// ostrel-chain: runs the commands of one confirmed sequence as root, one after
// another, whatever becomes of the window that started it.
//
//   ostrel-chain <timeout ms> <kill grace ms> [boot-path] {run|run-after-success|run-after-previous|run-always}
//                <n> <arg>... ...
//
// Each command writes into pipes that we pass on into our standard output and
// standard error (a pipe, unlike the window's memory files, survives a command
// that reopens its output by name, `> /dev/stderr`); descriptor 3 receives one
// report line when a command starts and one when it has ended.
// Exit status 0 when every command ran and exited 0, 1 otherwise, 2 for
// arguments that are not such a list.
//
// Through pkexec, which closes every descriptor above 2, there is no report:
// then the exit status is the first failing command's, as a shell's "a && b"
// gives it (128 + the signal that ended it, 127 when it was not found), and a
// failure the command could not tell itself (not found, time-out, not started)
// is said on the standard error.

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <QFile>

#include "exec/chain_protocol.h"
#include "exec/output_lines.h"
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

bool write_all(int fd, const char *data, qint64 size)
{
    qint64 written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, data + written, static_cast<size_t>(size - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

// One of a command's streams on its way into ours. Without a report, every
// command shares the one step the window shows: each keeps at most the first
// 4 MiB, so that an early command's flood cannot push out the later commands'
// output or our own lines; with it, the window cuts per command itself.
struct Relay {
    int fd;
    qint64 limit; // < 0: everything
    qint64 passed = 0;
    qint64 dropped = 0;

    void take(const QByteArray &bytes)
    {
        qint64 room = limit < 0 ? bytes.size() : std::max<qint64>(0, limit - passed);
        room = std::min<qint64>(room, bytes.size());
        // Nobody reads any more: the command goes on all the same.
        write_all(fd, bytes.constData(), room);
        passed += room;
        dropped += bytes.size() - room;
    }

    void finish(bool standard_error) const
    {
        if (dropped == 0)
            return;
        const QByteArray note = output_dropped_message(dropped, standard_error).toUtf8();
        write_all(fd, note.constData(), note.size());
    }
};

void report(ChainEvent event)
{
    event.out_size = size_of(STDOUT_FILENO);
    event.err_size = size_of(STDERR_FILENO);
    const QByteArray line = chain_event_line(event);
    // Nobody reads the report any more: the commands go on all the same.
    write_all(REPORT_FD, line.constData(), line.size());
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
    case ProcessResult::Outcome::Abandoned:
        event.kind = ChainEvent::Kind::Abandoned;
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

// The exit status a shell would give for this end of a command.
int shell_status(const ChainEvent &event)
{
    switch (event.kind) {
    case ChainEvent::Kind::Exited:
        return event.code < 0 ? 128 - event.code : event.code;
    case ChainEvent::Kind::NotFound:
        return 127;
    default:
        return 1;
    }
}

// Said only when nobody reads the report: the log then shows this output alone.
void say_unreported_failure(const ChainStep &step, const ChainEvent &event, std::chrono::milliseconds timeout)
{
    const QByteArray command = QFile::encodeName(step.argv.value(0));
    switch (event.kind) {
    case ChainEvent::Kind::NotFound:
        std::fprintf(stderr, "ostrel-chain: %s: not found\n", command.constData());
        return;
    case ChainEvent::Kind::TimedOut:
        std::fprintf(stderr, "ostrel-chain: %s did not end within %gs and was stopped\n", command.constData(),
                     static_cast<double>(timeout.count()) / 1000.0);
        return;
    case ChainEvent::Kind::Stuck:
    case ChainEvent::Kind::Failed:
    case ChainEvent::Kind::Abandoned:
        std::fprintf(stderr, "ostrel-chain: %s: %s\n", command.constData(), event.failure.toLocal8Bit().constData());
        return;
    default:
        return;
    }
}

int run(const ChainPlan &plan, bool reported)
{
    int first_failure = 0;
    bool all_ok = true;
    bool previous_ok = true;
    // After a command that could not be started or stopped only the clean-up runs.
    bool stopped = false;
    for (int i = 0; i < plan.steps.size(); ++i) {
        const ChainStep &step = plan.steps[i];
        if (stopped && !step.always)
            continue;
        if (!step.always && ((step.only_after_success && !all_ok) || (step.only_after_previous && !previous_ok))) {
            report({ChainEvent::Kind::Skipped, i, 0, 0, 0, false, {}});
            previous_ok = false;
            continue;
        }
        report({ChainEvent::Kind::Start, i, 0, 0, 0, false, {}});
        ProcessOptions options;
        options.timeout = plan.timeout;
        options.kill_grace = plan.kill_grace;
        const qint64 limit = reported ? -1 : OutputLines::LIMIT;
        Relay out{STDOUT_FILENO, limit};
        Relay err{STDERR_FILENO, limit};
        options.pipe_outputs = true;
        options.on_output = [&out, &err](OutputChannel channel, const QByteArray &bytes) {
            (channel == OutputChannel::Out ? out : err).take(bytes);
        };
        if (step.writes_boot_path) {
            options.patience = BOOT_PATH_PATIENCE;
            options.on_patience = [&step, i, &plan, reported] {
                report({ChainEvent::Kind::Waiting, i, 0, 0, 0, false, {}});
                if (!reported)
                    std::fprintf(stderr,
                                 "ostrel-chain: %s is still running after %gs; it writes the boot path and is not "
                                 "stopped: waiting for it up to %gs more\n",
                                 QFile::encodeName(step.argv.value(0)).constData(),
                                 static_cast<double>(plan.timeout.count()) / 1000.0,
                                 static_cast<double>(BOOT_PATH_PATIENCE.count()) / 1000.0);
            };
        }
        const ProcessResult result = run_process(step.argv, options);
        out.finish(false);
        err.finish(true);
        const ChainEvent event = ended(i, result);
        report(event);
        previous_ok = event.kind == ChainEvent::Kind::Exited && event.code == 0;
        if (!previous_ok && all_ok)
            first_failure = shell_status(event);
        if (!previous_ok)
            all_ok = false;
        if (!reported)
            say_unreported_failure(step, event, plan.timeout);
        // As the window's own runner does: a command that could not be started
        // or stopped leaves the machine in a state the next one was not made for.
        if (event.kind == ChainEvent::Kind::Stuck || event.kind == ChainEvent::Kind::Failed ||
            event.kind == ChainEvent::Kind::Abandoned)
            stopped = true;
    }
    if (all_ok)
        return 0;
    return reported ? 1 : first_failure;
}

} // namespace

int main(int argc, char *argv[])
{
    ignore_ending_signals();
    // The report is ours alone: the commands do not inherit it.
    const bool reported = ::fcntl(REPORT_FD, F_SETFD, FD_CLOEXEC) == 0;
    // Arguments decoded as file names, the way the window encoded them.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QFile::decodeName(argv[i]);
    const QString limits = chain_time_limits_problem(args);
    if (!limits.isEmpty()) {
        std::fprintf(stderr, "ostrel-chain: %s\n", limits.toLocal8Bit().constData());
        return 2;
    }
    const std::optional<ChainPlan> plan = parse_chain_arguments(args);
    if (!plan) {
        std::fprintf(stderr, "usage: ostrel-chain <timeout ms> <kill grace ms> [boot-path] "
                             "{run|run-after-success|run-after-previous|run-always} <n> <arg>... ...\n");
        return 2;
    }
    return run(*plan, reported);
}
