// QProcess cannot tell a refused kill from a successful one, does not say which
// signal ended a child, and reads through pipes, whose closing kills a child
// that writes after the program has gone; this small POSIX layer does all three.
#include "exec/process.h"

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

QByteArray read_all(const Fd &fd)
{
    QByteArray bytes;
    char buffer[65536];
    off_t offset = 0;
    for (;;) {
        const ssize_t n = ::pread(fd.get(), buffer, sizeof buffer, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return bytes;
        bytes.append(buffer, n);
        offset += n;
    }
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

Spawned spawn(const QString &program, const QStringList &argv, int out_fd, int err_fd)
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
    posix_spawn_file_actions_adddup2(&actions, out_fd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err_fd, STDERR_FILENO);

    // The child starts with default signal handling and nothing blocked, whatever
    // the toolkit did to ours (an ignored SIGPIPE would otherwise be inherited).
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    Spawned result;
    const QByteArray path = QFile::encodeName(program);
    result.error = posix_spawn(&result.pid, path.constData(), &actions, &attr, args.data(), environ);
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

class ChildWatch {
public:
    ChildWatch(pid_t pid, Fd out, Fd err, const ProcessOptions &options)
        : pid_(pid), pidfd_(open_pidfd(pid)), out_(std::move(out)), err_(std::move(err)), options_(options)
    {
        if (options.timeout)
            deadline_ = Clock::now() + *options.timeout;
    }

    ProcessResult run()
    {
        if (wait_until(deadline_))
            return finished();
        return kill_at_deadline();
    }

private:
    // True once the child has ended; false when `until` passed first.
    bool wait_until(std::optional<Clock::time_point> until)
    {
        for (;;) {
            int status = 0;
            if (wait_no_hang(pid_, status) == pid_) {
                code_ = status_code(status);
                return true;
            }
            if (until && Clock::now() >= *until)
                return false;
            sleep_until_event(until);
        }
    }

    void sleep_until_event(std::optional<Clock::time_point> until) const
    {
        int wait_ms = -1;
        if (until) {
            const auto left = std::chrono::duration_cast<milliseconds>(*until - Clock::now()).count();
            wait_ms = static_cast<int>(std::clamp<long long>(left + 1, 0, 60'000));
        }
        if (!pidfd_.valid()) {
            // Nothing wakes us when the child ends: look again on a short tick.
            wait_ms = wait_ms < 0 ? 20 : std::min(wait_ms, 20);
            ::poll(nullptr, 0, wait_ms);
            return;
        }
        pollfd fd{pidfd_.get(), POLLIN, 0};
        ::poll(&fd, 1, wait_ms);
    }

    ProcessResult finished() const
    {
        ProcessResult result;
        result.outcome = ProcessResult::Outcome::Exited;
        result.code = code_;
        result.out = decode_output(read_all(out_));
        result.err = decode_output(read_all(err_));
        return result;
    }

    ProcessResult kill_at_deadline()
    {
        const auto send = options_.send_signal ? options_.send_signal : [](pid_t p, int s) { return ::kill(p, s); };
        ProcessResult result;
        if (send(pid_, SIGKILL) != 0) {
            const int error = errno;
            const QString failure = errno_text(QStringLiteral("cannot kill the timed-out child %1").arg(pid_), error);
            if (options_.on_kill_refused) {
                options_.on_kill_refused(failure);
                wait_until(std::nullopt);
                result = finished();
                result.outlived_deadline = true;
                return result;
            }
            result.outcome = ProcessResult::Outcome::KillFailed;
            result.failure = failure;
            reap_in_background(pid_);
            return result;
        }
        if (!wait_until(Clock::now() + options_.kill_grace)) {
            result.outcome = ProcessResult::Outcome::Stuck;
            result.failure = QStringLiteral("the timed-out child %1 was killed but has not ended after %2 ms")
                                 .arg(pid_)
                                 .arg(options_.kill_grace.count());
            reap_in_background(pid_);
            return result;
        }
        result.outcome = ProcessResult::Outcome::TimedOut;
        return result;
    }

    pid_t pid_;
    Fd pidfd_;
    Fd out_;
    Fd err_;
    const ProcessOptions &options_;
    std::optional<Clock::time_point> deadline_;
    int code_ = 0;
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

    Fd out = output_file("ostrel-stdout");
    Fd err = output_file("ostrel-stderr");
    if (!out.valid() || !err.valid()) {
        result.failure = errno_text(QStringLiteral("cannot create output files"), errno);
        return result;
    }

    const Spawned child = spawn(program, argv, out.get(), err.get());
    if (child.error != 0) {
        // Found on PATH, so ENOENT here is a missing interpreter, not a missing tool.
        result.failure = errno_text(QStringLiteral("cannot start ") + argv.front(), child.error);
        return result;
    }
    return ChildWatch(child.pid, std::move(out), std::move(err), options).run();
}
