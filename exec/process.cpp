// QProcess cannot tell a refused kill from a successful one, does not say which
// signal ended a child, and reads through pipes, whose closing kills a child
// that writes after the program has gone; this small POSIX layer does all three.
#include "exec/process.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#include <QByteArray>
#include <QFile>

#include "exec/text_decode.h"
#include "exec/which.h"

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    Fd(Fd &&other) noexcept : fd_(other.release()) {}
    Fd &operator=(Fd &&other) noexcept
    {
        reset(other.release());
        return *this;
    }
    ~Fd() { reset(); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

QString errno_text(const QString &what, int error)
{
    return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(error)));
}

// The child writes into a file that lives as long as anyone holds it: a write
// never blocks on us and never fails because we are gone.
Fd output_file(const char *name)
{
    return Fd(::memfd_create(name, MFD_CLOEXEC));
}

// One of the child's output files and how far we have read it.
struct OutputFile {
    OutputChannel channel;
    Fd fd;
    off_t read_to = 0;
};

// What was written since the last read. With `release`, the part read is
// given back to the system (memory files hold their data in memory).
QByteArray read_new(OutputFile &file, bool release)
{
    QByteArray bytes;
    char buffer[65536];
    const off_t from = file.read_to;
    for (;;) {
        const ssize_t n = ::pread(file.fd.get(), buffer, sizeof buffer, file.read_to);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        bytes.append(buffer, n);
        file.read_to += n;
    }
    if (release && file.read_to > from)
        ::fallocate(file.fd.get(), FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, from, file.read_to - from);
    return bytes;
}

// A pidfd turns "the child has ended" into a poll event; kernels before 5.3 have
// none, and we then look at the child on a short tick instead.
Fd open_pidfd(pid_t pid)
{
#ifdef SYS_pidfd_open
    const long fd = ::syscall(SYS_pidfd_open, pid, 0);
    if (fd >= 0) {
        ::fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
        return Fd(static_cast<int>(fd));
    }
#endif
    return Fd();
}

struct Spawned {
    pid_t pid = -1;
    int error = 0;
};

// The descriptors the child gets: -1 leaves ours in place.
struct ChildOutputs {
    int out = -1;
    int err = -1;
    int report = -1;
};

// Our environment with `overrides` put in place of the variables of the same name.
std::vector<QByteArray> child_environment(const QList<QPair<QByteArray, QByteArray>> &overrides)
{
    std::vector<QByteArray> entries;
    for (char **entry = environ; *entry != nullptr; ++entry) {
        const QByteArray text(*entry);
        const bool replaced = std::any_of(overrides.begin(), overrides.end(),
                                          [&text](const auto &pair) { return text.startsWith(pair.first + '='); });
        if (!replaced)
            entries.push_back(text);
    }
    for (const auto &[name, value] : overrides)
        entries.push_back(name + '=' + value);
    return entries;
}

Spawned spawn(const QString &program, const QStringList &argv, const ChildOutputs &outputs,
              const QList<QPair<QByteArray, QByteArray>> &environment)
{
    std::vector<QByteArray> encoded;
    encoded.reserve(static_cast<size_t>(argv.size()));
    for (const QString &arg : argv)
        encoded.push_back(QFile::encodeName(arg));
    std::vector<char *> args;
    for (QByteArray &arg : encoded)
        args.push_back(arg.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (outputs.out >= 0)
        posix_spawn_file_actions_adddup2(&actions, outputs.out, STDOUT_FILENO);
    if (outputs.err >= 0)
        posix_spawn_file_actions_adddup2(&actions, outputs.err, STDERR_FILENO);
    if (outputs.report >= 0)
        posix_spawn_file_actions_adddup2(&actions, outputs.report, 3);

    // The child starts with default signal handling and nothing blocked, whatever
    // the toolkit did to ours (an ignored SIGPIPE would otherwise be inherited),
    // and leads a session of its own, away from our terminal's signals.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);

    std::vector<QByteArray> env_entries = child_environment(environment);
    std::vector<char *> env;
    for (QByteArray &entry : env_entries)
        env.push_back(entry.data());
    env.push_back(nullptr);

    Spawned result;
    const QByteArray path = QFile::encodeName(program);
    result.error = posix_spawn(&result.pid, path.constData(), &actions, &attr, args.data(),
                               environment.isEmpty() ? environ : env.data());
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    return result;
}

int status_code(int status)
{
    if (WIFSIGNALED(status))
        return -WTERMSIG(status);
    return WEXITSTATUS(status);
}

pid_t wait_no_hang(pid_t pid, int &status)
{
    pid_t r;
    do
        r = ::waitpid(pid, &status, WNOHANG);
    while (r < 0 && errno == EINTR);
    return r;
}

void wait_blocking(pid_t pid)
{
    int status;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// Collects a child nobody waits for any more, whenever it ends, so it never
// lingers as a zombie.
void reap_in_background(pid_t pid)
{
    try {
        std::thread([pid] { wait_blocking(pid); }).detach();
    } catch (const std::system_error &) {
        // No thread to spare: the child stays a zombie until we exit.
    }
}

// A group whose members have all ended can still be there: an orphan that
// ended is a zombie until init collects it, which some inits do only now and
// then. So the members' states are read from /proc.
bool group_has_running_member(pid_t group)
{
    DIR *proc = ::opendir("/proc");
    if (proc == nullptr)
        return true; // cannot tell: the signal said someone is there
    bool running = false;
    while (const dirent *entry = ::readdir(proc)) {
        if (entry->d_name[0] < '1' || entry->d_name[0] > '9')
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(QLatin1String(entry->d_name)));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (comm) state ppid pgrp ...": the name may hold blanks and parentheses.
        const QByteArray line = stat.read(1024);
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields[2].toLongLong() == group && fields[0] != "Z" && fields[0] != "X") {
            running = true;
            break;
        }
    }
    ::closedir(proc);
    return running;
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
            return kill_at_deadline();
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
        if (!child_wakes_us) {
            // Nothing wakes us when the child ends: look again on a short tick.
            at_most(GROUP_TICK);
            ::poll(nullptr, 0, wait_ms);
            return;
        }
        pollfd fd{pidfd_.get(), POLLIN, 0};
        ::poll(&fd, 1, wait_ms);
    }

    void stream()
    {
        if (!streaming())
            return;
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
            if (file.channel == OutputChannel::Out)
                result.out = decode_output(read_new(file, false));
            else if (file.channel == OutputChannel::Err)
                result.err = decode_output(read_new(file, false));
        }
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
            const QString failure = errno_text(QStringLiteral("cannot kill the timed-out child %1").arg(pid_), error);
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
            result.failure = QStringLiteral("the timed-out child %1 was killed but has not ended after %2 ms")
                                 .arg(pid_)
                                 .arg(options_.kill_grace.count());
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
        result.failure = QStringLiteral("empty command");
        return result;
    }
    const QString program = find_program(argv.front());
    if (program.isEmpty()) {
        result.outcome = ProcessResult::Outcome::NotFound;
        return result;
    }

    std::vector<OutputFile> outputs;
    if (!options.inherit_output) {
        outputs.push_back({OutputChannel::Out, output_file("ostrel-stdout")});
        outputs.push_back({OutputChannel::Err, output_file("ostrel-stderr")});
    }
    if (options.report_channel)
        outputs.push_back({OutputChannel::Report, output_file("ostrel-report")});
    ChildOutputs child_outputs;
    for (const OutputFile &file : outputs) {
        if (!file.fd.valid()) {
            result.failure = errno_text(QStringLiteral("cannot create output files"), errno);
            return result;
        }
        const int fd = file.fd.get();
        (file.channel == OutputChannel::Out   ? child_outputs.out
         : file.channel == OutputChannel::Err ? child_outputs.err
                                              : child_outputs.report) = fd;
    }

    const Spawned child = spawn(program, argv, child_outputs, options.environment);
    if (child.error != 0) {
        // Found on PATH, so ENOENT here is a missing interpreter, not a missing tool.
        result.failure = errno_text(QStringLiteral("cannot start ") + argv.front(), child.error);
        return result;
    }
    return ChildWatch(child.pid, std::move(outputs), options).run();
}
