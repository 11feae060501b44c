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
        StartFailed, // found but could not be started (permissions, pipes, ...)
        KillFailed,  // the deadline passed and SIGKILL was refused
    };
    Outcome outcome = Outcome::StartFailed;
    int code = 0;
    QString out;
    QString err;
    QString failure; // what went wrong, for StartFailed and KillFailed
};

struct ProcessOptions {
    std::optional<std::chrono::milliseconds> timeout; // none: wait as long as it runs
    // After the child has ended, how long a grandchild that inherited the pipes
    // may keep them open before we stop reading.
    std::chrono::milliseconds pipe_grace{250};
    // How the deadline's SIGKILL is sent; replaced only by tests that need a
    // refused kill without a real root child.
    std::function<int(pid_t, int)> send_signal;
};

// Starts argv[0] through PATH without a shell, standard input inherited, standard
// output and standard error captured apart and drained together.
ProcessResult run_process(const QStringList &argv, const ProcessOptions &options = {});
