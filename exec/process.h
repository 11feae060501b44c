#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "exec/output_channel.h"

// A child process run to its end: the record the runner and the probes read.
struct ProcessResult {
    enum class Outcome {
        Exited,      // ran to its end; `code` holds the exit status or -signal
        NotFound,    // argv[0] is not on PATH
        TimedOut,    // killed with SIGKILL at the deadline and reaped
        StartFailed, // found but could not be started (permissions, memory, ...)
        KillFailed,  // the deadline passed and SIGKILL was refused
        Stuck,       // killed at the deadline, but it did not end within kill_grace
        Abandoned,   // with `patience`: still running after it, left running, never killed
    };
    Outcome outcome = Outcome::StartFailed;
    int code = 0;
    QString out;
    QString err;
    // The same outputs as the bytes the child wrote, with ProcessOptions::keep_bytes:
    // for answers that must be matched byte for byte (a name may hold a CR).
    QByteArray out_bytes;
    QByteArray err_bytes;
    QString failure; // what went wrong, for StartFailed, KillFailed and Stuck
    // The command ended, but processes it started were still running when we
    // stopped reading (after `linger`): what they print later is not in `out`.
    bool left_running = false;
    // The deadline passed, SIGKILL was refused, and the child was waited for
    // until its own end (only with ProcessOptions::on_kill_refused).
    bool outlived_deadline = false;
};

struct ProcessOptions {
    std::optional<std::chrono::milliseconds> timeout; // none: wait as long as it runs
    // How long a child killed at the deadline may take to end; one stuck in
    // the kernel (a dying disk) could otherwise hold the caller for ever.
    std::chrono::milliseconds kill_grace{10'000};
    // How long output is still read after the command itself ended, while
    // processes it started in the background run on (never past the deadline).
    std::chrono::milliseconds linger{3'000};
    // When set, a refused kill at the deadline (a child that pkexec made root)
    // is reported here, on the waiting thread, and the child is then waited for
    // until it ends: its real output and status are what the caller gets.
    // When not set, a refused kill returns KillFailed at once.
    std::function<void(const QString &failure)> on_kill_refused;
    // How the deadline's SIGKILL is sent; replaced only by tests that need a
    // refused kill without a real root child.
    std::function<int(pid_t, int)> send_signal;
    // When set, output is handed here, on the waiting thread, as it arrives (a
    // few times a second) instead of being kept in the result, and what was
    // handed over no longer takes memory: a tool that prints gigabytes cannot
    // exhaust it.
    std::function<void(OutputChannel channel, const QByteArray &bytes)> on_output;
    // Gives the child a third output file as descriptor 3 (see OutputChannel).
    // Each time output is handed over, this one comes last, even when empty.
    bool report_channel = false;
    // The child writes into our own standard output and standard error instead
    // of files of ours; nothing is captured.
    bool inherit_output = false;
    // Variables the child gets on top of our environment ("LC_ALL", "C").
    QList<QPair<QByteArray, QByteArray>> environment;
    // Also keeps the outputs as bytes (ProcessResult::out_bytes, err_bytes).
    bool keep_bytes = false;
    // The child writes into pipes that we read as it runs, instead of memory
    // files: a command that reopens its output by name (`> /dev/stderr`)
    // reopens a memory file at its start and truncates it, a pipe it cannot.
    // Only for a reader that outlives the command (the chain runner): a pipe
    // nobody reads makes a writer block, and one closed ends it with SIGPIPE.
    bool pipe_outputs = false;
    // For a command that must not be killed half-way (it writes the boot
    // path): at the deadline `on_patience` is called and the child is waited
    // for this much longer; ended then, it counts as exited (outlived_deadline
    // set); still running, it is left running and the outcome is Abandoned.
    std::optional<std::chrono::milliseconds> patience;
    std::function<void()> on_patience;
};

// Starts argv[0] through PATH without a shell (the same lookup as which()),
// standard input inherited, in a session of its own: a terminal's Ctrl+C or
// hang-up reaches only us, never a root command half-way through. The command
// has ended when its whole process group has: output written by a process it
// left behind is still read, and the deadline's SIGKILL goes to the group. Standard output and standard error are
// captured apart, in anonymous memory files rather than pipes: a child that writes after the program is gone (window
// closed, program killed) never dies of SIGPIPE, so a root command that was started always runs to its end.
ProcessResult run_process(const QStringList &argv, const ProcessOptions &options = {});
