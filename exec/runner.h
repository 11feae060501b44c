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
#include "exec/runner_host.h"
#include "exec/sequence_report.h"

class Runner {
public:
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT{300'000};
    static QString already_running_text();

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
