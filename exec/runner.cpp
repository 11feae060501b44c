#include "exec/runner.h"

#include <cstdio>
#include <thread>

#include "exec/process.h"
#include "exec/shell_quote.h"

const QString Runner::ALREADY_RUNNING = QStringLiteral("A command is already running.");

QString step_header(const CommandStep &step)
{
    return QStringLiteral("\n### %1\n$ %2\n").arg(step.description, render_argv(step.argv));
}

QString timeout_message(std::chrono::milliseconds timeout)
{
    const double seconds = static_cast<double>(timeout.count()) / 1000.0;
    return QStringLiteral("Command timed out after %1s.\n").arg(QString::number(seconds));
}

namespace {

// Everything the worker owns: it never touches the Runner or the window, which
// may be gone before it ends, only the queue and the shared busy flag.
struct Worker {
    RunnerHost *app;
    PostQueuePtr queue;
    std::shared_ptr<std::atomic<bool>> busy;
    CommandSequence commands;
    OnDone on_done;
    std::chrono::milliseconds timeout;

    void log(const QString &text, const QString &tag) const
    {
        queue->post([app = app, text, tag] { app->append_log(text, tag); });
    }

    // False when the sequence must stop here.
    bool run_step(const CommandStep &step, bool &all_ok) const
    {
        log(step_header(step), QStringLiteral("cmd"));
        ProcessOptions options;
        options.timeout = timeout;
        const ProcessResult result = run_process(step.argv, options);
        switch (result.outcome) {
        case ProcessResult::Outcome::NotFound:
            log(QStringLiteral("Command not found: %1\n").arg(step.argv.value(0)), QStringLiteral("err"));
            all_ok = false;
            return true;
        case ProcessResult::Outcome::TimedOut:
            log(timeout_message(timeout), QStringLiteral("err"));
            all_ok = false;
            return true;
        case ProcessResult::Outcome::StartFailed:
        case ProcessResult::Outcome::KillFailed:
            std::fprintf(stderr, "ostrel: %s\n", qPrintable(result.failure));
            all_ok = false;
            return false;
        case ProcessResult::Outcome::Exited:
            break;
        }
        if (!result.out.isEmpty())
            log(result.out, QStringLiteral("out"));
        if (!result.err.isEmpty())
            log(result.err, QStringLiteral("err"));
        log(QStringLiteral("[exit status %1]\n").arg(result.code), QStringLiteral("meta"));
        if (result.code != 0)
            all_ok = false;
        return true;
    }

    void operator()() const
    {
        bool all_ok = true;
        for (const CommandStep &step : commands) {
            if (!run_step(step, all_ok))
                break;
        }
        busy->store(false);
        queue->post([app = app] { app->set_buttons_enabled(true); });
        if (on_done)
            queue->post([on_done = on_done, all_ok] { on_done(all_ok); });
    }
};

} // namespace

Runner::Runner(RunnerHost &app) : app_(app), busy_(std::make_shared<std::atomic<bool>>(false)) {}

void Runner::run_sequence(const CommandSequence &commands, OnDone on_done)
{
    if (busy_->load()) {
        app_.inform(ALREADY_RUNNING);
        return;
    }
    busy_->store(true);
    app_.set_buttons_enabled(false);
    // Detached: a running sequence does not keep the program alive.
    std::thread(Worker{&app_, app_.post_queue(), busy_, commands, std::move(on_done), timeout_}).detach();
}
