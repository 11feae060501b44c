// QProcess cannot tell a refused kill from a successful one, does not say which
// signal ended a child, and waits for a grandchild that holds the pipes; this
// small POSIX layer does all three.
#include "exec/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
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

bool make_pipe(Fd &read_end, Fd &write_end)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    read_end.reset(fds[0]);
    write_end.reset(fds[1]);
    return ::fcntl(read_end.get(), F_SETFL, O_NONBLOCK) == 0;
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

Spawned spawn(const QStringList &argv, int out_fd, int err_fd)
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
    result.error = posix_spawnp(&result.pid, args[0], &actions, &attr, args.data(), environ);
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

// Reads what is there without blocking; false once the writer side is closed.
bool drain(Fd &fd, QByteArray &into)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        fd.reset();
        return false;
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
        for (;;) {
            if (!exited_)
                check_exit();
            if (exited_ && (pipes_closed() || Clock::now() >= grace_end_))
                return finished();
            if (!exited_ && deadline_ && Clock::now() >= *deadline_)
                return kill_at_deadline();
            wait_for_events();
        }
    }

private:
    bool pipes_closed() const { return !out_.valid() && !err_.valid(); }

    void check_exit()
    {
        int status = 0;
        if (wait_no_hang(pid_, status) == pid_) {
            exited_ = true;
            code_ = status_code(status);
            grace_end_ = Clock::now() + options_.pipe_grace;
        }
    }

    void wait_for_events()
    {
        std::array<pollfd, 3> fds{};
        nfds_t n = 0;
        for (const Fd *fd : {&out_, &err_}) {
            if (fd->valid())
                fds[n++] = pollfd{fd->get(), POLLIN, 0};
        }
        const bool watch_pidfd = !exited_ && pidfd_.valid();
        if (watch_pidfd)
            fds[n++] = pollfd{pidfd_.get(), POLLIN, 0};

        const int wait_ms = poll_timeout_ms(watch_pidfd);
        if (::poll(fds.data(), n, wait_ms) < 0 && errno != EINTR)
            return;
        if (out_.valid())
            drain(out_, out_bytes_);
        if (err_.valid())
            drain(err_, err_bytes_);
    }

    int poll_timeout_ms(bool watching_pidfd) const
    {
        Clock::time_point until = Clock::time_point::max();
        if (exited_)
            until = grace_end_;
        else if (deadline_)
            until = *deadline_;
        // Without a pidfd nothing wakes us when the child ends while a
        // grandchild still holds the pipes: look again on a short tick.
        if (!exited_ && !watching_pidfd)
            until = std::min(until, Clock::now() + milliseconds(20));
        if (until == Clock::time_point::max())
            return -1;
        const auto left = std::chrono::duration_cast<milliseconds>(until - Clock::now()).count();
        return static_cast<int>(std::clamp<long long>(left + 1, 0, 60'000));
    }

    ProcessResult finished()
    {
        ProcessResult result;
        result.outcome = ProcessResult::Outcome::Exited;
        result.code = code_;
        result.out = decode_output(out_bytes_);
        result.err = decode_output(err_bytes_);
        return result;
    }

    ProcessResult kill_at_deadline()
    {
        const auto send = options_.send_signal ? options_.send_signal : [](pid_t p, int s) { return ::kill(p, s); };
        ProcessResult result;
        if (send(pid_, SIGKILL) != 0) {
            const int error = errno;
            result.outcome = ProcessResult::Outcome::KillFailed;
            result.failure = errno_text(QStringLiteral("cannot kill the timed-out child %1").arg(pid_), error);
            // Nobody waits for it here; a detached reaper collects it whenever it
            // ends so it never lingers as a zombie.
            std::thread([pid = pid_] { wait_blocking(pid); }).detach();
            return result;
        }
        wait_blocking(pid_);
        result.outcome = ProcessResult::Outcome::TimedOut;
        return result;
    }

    pid_t pid_;
    Fd pidfd_;
    Fd out_;
    Fd err_;
    const ProcessOptions &options_;
    std::optional<Clock::time_point> deadline_;
    Clock::time_point grace_end_{};
    bool exited_ = false;
    int code_ = 0;
    QByteArray out_bytes_;
    QByteArray err_bytes_;
};

} // namespace

ProcessResult run_process(const QStringList &argv, const ProcessOptions &options)
{
    ProcessResult result;
    if (argv.isEmpty()) {
        result.failure = QStringLiteral("empty command");
        return result;
    }

    Fd out_read, out_write, err_read, err_write;
    if (!make_pipe(out_read, out_write) || !make_pipe(err_read, err_write)) {
        result.failure = errno_text(QStringLiteral("cannot create pipes"), errno);
        return result;
    }

    const Spawned child = spawn(argv, out_write.get(), err_write.get());
    out_write.reset();
    err_write.reset();
    if (child.error != 0) {
        // ENOENT also comes from a script whose interpreter is missing; only a
        // name that PATH does not hold is "not found".
        if (child.error == ENOENT && !which(argv.front())) {
            result.outcome = ProcessResult::Outcome::NotFound;
            return result;
        }
        result.failure = errno_text(QStringLiteral("cannot start ") + argv.front(), child.error);
        return result;
    }

    return ChildWatch(child.pid, std::move(out_read), std::move(err_read), options).run();
}
