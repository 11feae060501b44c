#include "app/quit_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include <QSocketNotifier>

namespace {

// Written by the signal handler, read on the UI thread: a handler may do no more
// than write(2).
int signal_pipe[2] = {-1, -1};

void on_quit_signal(int signal_number)
{
    const int saved_errno = errno;
    const unsigned char number = static_cast<unsigned char>(signal_number);
    [[maybe_unused]] const ssize_t written = ::write(signal_pipe[1], &number, 1);
    errno = saved_errno;
}

} // namespace

QuitSignals::QuitSignals(std::function<void(int)> on_signal, QObject *parent)
    : QObject(parent), on_signal_(std::move(on_signal))
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signal_pipe) != 0)
        return;
    notifier_ = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::read_signal);
    struct sigaction action {};
    action.sa_handler = on_quit_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
}

QuitSignals::~QuitSignals()
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
    for (int &fd : signal_pipe) {
        if (fd >= 0)
            ::close(std::exchange(fd, -1));
    }
}

void QuitSignals::read_signal()
{
    unsigned char number = 0;
    while (::read(signal_pipe[0], &number, 1) == 1)
        on_signal_(number);
}
