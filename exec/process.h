#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>

#include <QString>
#include <QStringList>

// A child process run to its end: the record the runner and the probes read.
struct ProcessResult {
    enum class Outcome {
        Exited,      // ran to its end; `code` holds the exit status or -signal
        NotFound,    // argv[0] is not on PATH
        TimedOut,    // killed with SIGKILL at the deadline and reaped
        StartFailed, // found but could not be started (permissions, memory, ...)
        KillFailed,  // the deadline passed and SIGKILL was refused
        Stuck,       // killed at the deadline, but it did not end within kill_grace
    };
    Outcome outcome = Outcome::StartFailed;
    int code = 0;
    QString out;
    QString err;
    QString failure; // what went wrong, for StartFailed, KillFailed and Stuck
    // The deadline passed, SIGKILL was refused, and the child was waited for
    // until its own end (only with ProcessOptions::on_kill_refused).
    bool outlived_deadline = false;
};

struct ProcessOptions {
    std::optional<std::chrono::milliseconds> timeout; // none: wait as long as it runs
    // How long a child killed at the deadline may take to end; one stuck in
    // the kernel (a dying disk) could otherwise hold the caller for ever.
    std::chrono::milliseconds kill_grace{10'000};
    // When set, a refused kill at the deadline (a child that pkexec made root)
    // is reported here, on the waiting thread, and the child is then waited for
    // until it ends: its real output and status are what the caller gets.
    // When not set, a refused kill returns KillFailed at once.
    std::function<void(const QString &failure)> on_kill_refused;
    // How the deadline's SIGKILL is sent; replaced only by tests that need a
    // refused kill without a real root child.
    std::function<int(pid_t, int)> send_signal;
};

// Starts argv[0] through PATH without a shell (the same lookup as which()),
// standard input inherited. Standard output and standard error are captured
// apart, in anonymous memory files rather than pipes: a child that writes after
// the program is gone (window closed, program killed) never dies of SIGPIPE, so
// a root command that was started always runs to its end.
ProcessResult run_process(const QStringList &argv, const ProcessOptions &options = {});
