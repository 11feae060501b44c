#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include <QByteArray>
#include <QString>

#include "exec/command_step.h"
#include "exec/output_lines.h"
#include "exec/post_queue.h"
#include "exec/process.h"
#include "exec/runner_host.h"
#include "exec/sequence_report.h"

// The thread of one running sequence, started by the Runner: it runs the
// commands one after another (or has the chain runner run them), logs each
// through the post queue and reports at the end.

inline const QString OUT_TAG = QStringLiteral("out");
inline const QString ERR_TAG = QStringLiteral("err");

// Everything the worker owns: it never touches the Runner or the window, which
// may be gone before it ends, only the queue and the shared busy flag.
struct SequenceWorker {
    RunnerHost *app;
    PostQueuePtr queue;
    std::shared_ptr<std::atomic<bool>> busy;
    CommandSequence commands;
    QString chain_program; // empty: each command is run from here
    OnReport on_report;
    Epilogue epilogue;
    std::chrono::milliseconds timeout;
    std::function<int(pid_t, int)> send_signal;

    void log(const QString &text, const QString &tag) const;

    // One command's two streams on their way into the log.
    struct StepStreams {
        OutputLines out;
        OutputLines err;
        QString err_text; // what was shown of the standard error, for the report
    };

    void show(StepStreams &streams, OutputChannel channel, const QByteArray &bytes) const;

    // The unfinished last lines, then what was dropped. After a time-out the
    // message that follows starts a line of its own.
    void finish_streams(StepStreams &streams, bool end_line) const;

    void started(int index, const CommandStep &step) const;

    // Logs how a command ended and records it; false when the sequence must stop here.
    bool ended(const CommandStep &step, ProcessResult::Outcome outcome, int code, bool left_running,
               const QString &failure, StepStreams &streams, StepReport &report, bool &all_ok) const;

    // A command that writes the boot path passed the time-out: said, not killed.
    void waiting(const CommandStep &step, StepStreams &streams) const;

    ProcessResult run_child(const CommandStep &step, StepStreams &streams) const;

    void run_each(SequenceReport &report) const;

    // Through the chain runner (exec/chain_follower.cpp).
    void run_chained(SequenceReport &report) const;

    void operator()() const;

    // An exception must not leave the detached thread (that would end the
    // program) nor skip finish() (the window would stay busy for ever).
    void run_epilogue() const;

    void finish(const SequenceReport &report) const;
};
