// QProcess cannot tell a refused kill from a successful one, does not say which
// signal ended a child, and reads through pipes, whose closing kills a child
// that writes after the program has gone; this small POSIX layer does all three.
#include "exec/process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>

#include "exec/child_end.h"
#include "exec/child_spawn.h"
#include "exec/output_files.h"
#include "exec/text_decode.h"
#include "exec/which.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

QString errno_text(const QString &what, int error)
{
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(error)));
}

// How often output is read while a child runs, when the caller shows it as it comes.
constexpr milliseconds STREAM_TICK{100};
// How often a process group that has no pidfd is looked at.
constexpr milliseconds GROUP_TICK{20};

class ChildWatch {
public:
    ChildWatch(pid_t pid, std::vector<OutputFile> outputs, const ProcessOptions &options)
        : pid_(pid), pidfd_(open_pidfd(pid)), outputs_(std::move(outputs)), options_(options)
    {
        if (options.timeout)
            deadline_ = Clock::now() + *options.timeout;
    }

    ProcessResult run()
    {
        if (!wait_for_child(deadline_))
            return options_.patience ? wait_patiently() : kill_at_deadline();
        // The child started it all; its group ends when what it left in the
        // background has ended too, and we read on for a while.
        std::optional<Clock::time_point> linger_end = Clock::now() + options_.linger;
        if (deadline_ && *deadline_ < *linger_end)
            linger_end = deadline_;
        const bool group_ended = wait_for_group(linger_end);
        ProcessResult result = finished();
        result.left_running = !group_ended;
        return result;
    }

private:
    bool streaming() const { return static_cast<bool>(options_.on_output); }

    // True once the child has ended; false when `until` passed first.
    bool wait_for_child(std::optional<Clock::time_point> until)
    {
        for (;;) {
            int status = 0;
            if (reaped_ || wait_no_hang(pid_, status) == pid_) {
                if (!reaped_)
                    code_ = status_code(status);
                reaped_ = true;
                return true;
            }
            if (until && Clock::now() >= *until)
                return false;
            sleep_until_event(until, pidfd_.valid());
            stream();
        }
    }

    // The child has been reaped, so its id names only its process group now:
    // the kernel hands out no process id while a group of that id lives.
    bool group_alive() const
    {
        if (::kill(-pid_, 0) != 0 && errno != EPERM)
            return false;
        return group_has_running_member(pid_);
    }

    bool wait_for_group(std::optional<Clock::time_point> until)
    {
        for (;;) {
            if (!group_alive())
                return true;
            if (until && Clock::now() >= *until)
                return false;
            sleep_until_event(until, false);
            stream();
        }
    }

    void sleep_until_event(std::optional<Clock::time_point> until, bool child_wakes_us) const
    {
        std::vector<pollfd> fds;
        if (child_wakes_us)
            fds.push_back({pidfd_.get(), POLLIN, 0});
        for (const OutputFile &file : outputs_) {
            if (file.pipe && !file.at_end)
                fds.push_back({file.fd.get(), POLLIN, 0});
        }
        int wait_ms = -1;
        if (until) {
            const auto left = std::chrono::duration_cast<milliseconds>(*until - Clock::now()).count();
            wait_ms = static_cast<int>(std::clamp<long long>(left + 1, 0, 60'000));
        }
        const auto at_most = [&wait_ms](milliseconds tick) {
            const int tick_ms = static_cast<int>(tick.count());
            wait_ms = wait_ms < 0 ? tick_ms : std::min(wait_ms, tick_ms);
        };
        if (streaming())
            at_most(STREAM_TICK);
        // Nothing wakes us when the child ends: look again on a short tick.
        if (!child_wakes_us)
            at_most(GROUP_TICK);
        ::poll(fds.data(), static_cast<nfds_t>(fds.size()), wait_ms);
    }

    void stream()
    {
        // A pipe is emptied whenever we wake, or its writer would block.
        if (!streaming()) {
            for (OutputFile &file : outputs_) {
                if (file.pipe)
                    file.collected += read_new(file, false);
            }
            return;
        }
        // The report is read after the outputs, and handed over even when
        // nothing came: a caller can then tell that every byte it was given
        // was written before the last report line it has (see ChainFollower).
        for (OutputFile &file : outputs_) {
            const QByteArray bytes = read_new(file, true);
            if (!bytes.isEmpty() || file.channel == OutputChannel::Report)
                options_.on_output(file.channel, bytes);
        }
    }

    ProcessResult finished()
    {
        ProcessResult result;
        result.outcome = ProcessResult::Outcome::Exited;
        result.code = code_;
        if (streaming()) {
            stream();
            return result;
        }
        for (OutputFile &file : outputs_) {
            if (file.channel == OutputChannel::Report)
                continue;
            QByteArray bytes = file.collected + read_new(file, false);
            (file.channel == OutputChannel::Out ? result.out : result.err) = decode_output(bytes);
            if (options_.keep_bytes)
                (file.channel == OutputChannel::Out ? result.out_bytes : result.err_bytes) = std::move(bytes);
        }
        return result;
    }

    // Past the deadline without a kill: a command writing the boot path is
    // never stopped half-way, only waited for, and at last left running.
    ProcessResult wait_patiently()
    {
        // What came before the deadline is handed over before it is said.
        stream();
        if (options_.on_patience)
            options_.on_patience();
        if (!wait_for_child(Clock::now() + *options_.patience)) {
            ProcessResult result = finished();
            result.outcome = ProcessResult::Outcome::Abandoned;
            //: %1 is a number of milliseconds
            result.failure =
                QCoreApplication::translate("Process",
                                            "still running %1 ms after its deadline; left running, not stopped")
                    .arg(options_.patience->count());
            reap_in_background(pid_);
            return result;
        }
        wait_for_group(Clock::now() + options_.linger);
        ProcessResult result = finished();
        result.outlived_deadline = true;
        return result;
    }

    ProcessResult kill_at_deadline()
    {
        const auto send = options_.send_signal ? options_.send_signal : [](pid_t p, int s) { return ::kill(p, s); };
        ProcessResult result;
        // The whole group: a script's own children must not run on as root
        // after we have reported the time-out.
        if (send(-pid_, SIGKILL) != 0) {
            const int error = errno;
            const QString failure = errno_text(
                //: %1 is a process id
                QCoreApplication::translate("Process", "cannot kill the timed-out child %1").arg(pid_), error);
            if (options_.on_kill_refused) {
                options_.on_kill_refused(failure);
                wait_for_child(std::nullopt);
                wait_for_group(std::nullopt);
                result = finished();
                result.outlived_deadline = true;
                return result;
            }
            result.outcome = ProcessResult::Outcome::KillFailed;
            result.failure = failure;
            reap_in_background(pid_);
            return result;
        }
        const Clock::time_point grace_end = Clock::now() + options_.kill_grace;
        if (!wait_for_child(grace_end) || !wait_for_group(grace_end)) {
            result.outcome = ProcessResult::Outcome::Stuck;
            //: %1 is a process id, %2 a number of milliseconds
            result.failure =
                QCoreApplication::translate("Process",
                                            "the timed-out child %1 was killed but has not ended after %2 ms")
                    .arg(QString::number(pid_), QString::number(options_.kill_grace.count()));
            if (!reaped_)
                reap_in_background(pid_);
            return result;
        }
        stream();
        result.outcome = ProcessResult::Outcome::TimedOut;
        return result;
    }

    pid_t pid_;
    Fd pidfd_;
    std::vector<OutputFile> outputs_;
    const ProcessOptions &options_;
    std::optional<Clock::time_point> deadline_;
    int code_ = 0;
    bool reaped_ = false;
};

} // namespace

ProcessResult run_process(const QStringList &argv, const ProcessOptions &options)
{
    ProcessResult result;
    if (argv.isEmpty()) {
        result.failure = QCoreApplication::translate("Process", "empty command");
        return result;
    }
    const QString program = find_program(argv.front());
    if (program.isEmpty()) {
        result.outcome = ProcessResult::Outcome::NotFound;
        return result;
    }

    std::vector<OutputFile> outputs;
    if (!options.inherit_output && options.pipe_outputs) {
        outputs.push_back(output_pipe(OutputChannel::Out));
        outputs.push_back(output_pipe(OutputChannel::Err));
    } else if (!options.inherit_output) {
        outputs.push_back({OutputChannel::Out, output_file("ostrel-stdout")});
        outputs.push_back({OutputChannel::Err, output_file("ostrel-stderr")});
    }
    if (options.report_channel)
        outputs.push_back({OutputChannel::Report, output_file("ostrel-report")});
    ChildOutputs child_outputs;
    for (const OutputFile &file : outputs) {
        if (!file.fd.valid()) {
            result.failure = errno_text(QCoreApplication::translate("Process", "cannot create output files"), errno);
            return result;
        }
        const int fd = file.pipe ? file.child_end.get() : file.fd.get();
        (file.channel == OutputChannel::Out   ? child_outputs.out
         : file.channel == OutputChannel::Err ? child_outputs.err
                                              : child_outputs.report) = fd;
    }

    const Spawned child = spawn(program, argv, child_outputs, options.environment);
    // Only the child writes into a pipe: with our write end open it would never end.
    for (OutputFile &file : outputs)
        file.child_end.reset();
    if (child.error != 0) {
        // Found on PATH, so ENOENT here is a missing interpreter, not a missing tool.
        result.failure = errno_text(
            //: %1 is a program such as grub-install
            QCoreApplication::translate("Process", "cannot start %1").arg(argv.front()), child.error);
        return result;
    }
    return ChildWatch(child.pid, std::move(outputs), options).run();
}
