#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <QList>
#include <QString>

#include "exec/command_step.h"
#include "exec/log_line.h"
#include "exec/post_queue.h"

// How one command of a finished sequence went.
struct StepReport {
    enum class Result { Skipped, Exited, NotFound, TimedOut, Failed };
    Result result = Result::Skipped;
    int code = 0; // the exit status (or -signal) when Exited
    QString err;  // its standard error when Exited
};

struct SequenceReport {
    bool all_ok = true;
    QList<StepReport> steps; // one per command, in order; the unreached ones Skipped
};

using OnDone = std::function<void(bool all_ok)>;
using OnReport = std::function<void(const SequenceReport &report)>;

// Run on the worker after the sequence's commands, before the buttons come
// back: what it returns is logged there, so its lines follow the commands'
// lines and nothing of a next action can come between. It may take as long as
// its own bounded queries take, and must not touch the window.
using Epilogue = std::function<QList<LogLine>()>;

// What the runner needs from its window. Every member is called on the UI
// thread; the worker reaches the window only through post_queue().
class RunnerHost {
public:
    virtual ~RunnerHost() = default;
    virtual PostQueuePtr post_queue() const = 0;
    virtual void append_log(const QString &text, const QString &tag) = 0;
    virtual void set_buttons_enabled(bool enabled) = 0;
    virtual void inform(const QString &text) = 0;
    // Command `index` (from 0) of `count` is about to start.
    virtual void step_started(int index, int count, const CommandStep &step) = 0;
    // After the completion callback: the sequence is over.
    virtual void sequence_ended() = 0;
};

// Runs one command sequence at a time on a worker thread and reports each
// command, its output and its exit status into the log.
class Runner {
public:
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT{300'000};
    static const QString ALREADY_RUNNING;

    explicit Runner(RunnerHost &app);

    // UI thread. Returns at once: false when another sequence runs and this one was refused.
    // on_done (if any) is posted after every log line.
    bool run_sequence(const CommandSequence &commands, OnDone on_done = {}, Epilogue epilogue = {});
    // The same, for a caller that needs to know how each command went.
    bool run_sequence_reported(const CommandSequence &commands, OnReport on_report, Epilogue epilogue = {});
    // The same, with the commands run by `chain_program` (see exec/chain_protocol.h),
    // which goes on to the end of the sequence if this program dies; the log and
    // the report read exactly as with run_sequence_reported.
    bool run_supervised(const QString &chain_program, const CommandSequence &commands, OnReport on_report);

    bool busy() const { return busy_->load(); }
    void set_timeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    std::chrono::milliseconds timeout() const { return timeout_; }
    // How the time-out's SIGKILL is sent; tests replace it to get the refusal
    // a root child under pkexec gives, without a root child.
    void set_signal_sender(std::function<int(pid_t, int)> send) { send_signal_ = std::move(send); }

private:
    bool start(const CommandSequence &commands, const QString &chain_program, OnReport on_report, Epilogue epilogue);

    RunnerHost &app_;
    std::shared_ptr<std::atomic<bool>> busy_;
    std::chrono::milliseconds timeout_ = DEFAULT_TIMEOUT;
    std::function<int(pid_t, int)> send_signal_;
};
