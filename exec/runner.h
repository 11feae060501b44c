#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

#include <QString>

#include "exec/command_step.h"
#include "exec/post_queue.h"

using OnDone = std::function<void(bool all_ok)>;

// What the runner needs from its window. Every member is called on the UI
// thread; the worker reaches the window only through post_queue().
class RunnerHost {
public:
    virtual ~RunnerHost() = default;
    virtual PostQueuePtr post_queue() const = 0;
    virtual void append_log(const QString &text, const QString &tag) = 0;
    virtual void set_buttons_enabled(bool enabled) = 0;
    virtual void inform(const QString &text) = 0;
};

// Runs one command sequence at a time on a worker thread and reports each
// command, its output and its exit status into the log.
class Runner {
public:
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT{300'000};
    static const QString ALREADY_RUNNING;

    explicit Runner(RunnerHost &app);

    // UI thread. Returns at once; on_done (if any) is posted after every log line.
    void run_sequence(const CommandSequence &commands, OnDone on_done = {});

    bool busy() const { return busy_->load(); }
    void set_timeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    std::chrono::milliseconds timeout() const { return timeout_; }

private:
    RunnerHost &app_;
    std::shared_ptr<std::atomic<bool>> busy_;
    std::chrono::milliseconds timeout_ = DEFAULT_TIMEOUT;
};

// Log texts of a finished step, shared with the tests.
QString step_header(const CommandStep &step);
QString timeout_message(std::chrono::milliseconds timeout);
