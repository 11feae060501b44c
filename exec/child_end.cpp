#include "exec/child_end.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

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

namespace {

void wait_blocking(pid_t pid)
{
    int status;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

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
