#include "exec/runner.h"

#include <cstdio>
#include <exception>
#include <system_error>
#include <thread>

#include "exec/process.h"
#include "exec/shell_quote.h"

const QString Runner::ALREADY_RUNNING = QStringLiteral("A command is already running.");

namespace {

QString seconds_text(std::chrono::milliseconds duration)
{
    return QString::number(static_cast<double>(duration.count()) / 1000.0) + QLatin1Char('s');
}

// A child killed at the time-out gets this long to end before we stop waiting.
constexpr std::chrono::milliseconds KILL_GRACE{10'000};

} // namespace

QString step_header(const CommandStep &step)
{
    return QStringLiteral("\n### %1\n$ %2\n").arg(step.description, render_argv(step.argv));
}

QString timeout_message(std::chrono::milliseconds timeout)
{
    return QStringLiteral("Command timed out after %1.\n").arg(seconds_text(timeout));
}

QString unkillable_message(const CommandStep &step, std::chrono::milliseconds timeout)
{
    return QStringLiteral("The time limit of %1 has passed, but this command is still running: %2\n"
                          "It runs as root, so it cannot be stopped from here. Ostrel waits for it to end; the "
                          "actions stay disabled until then, and its output and exit status follow below.\n")
        .arg(seconds_text(timeout), step.description);
}

QString stuck_message(std::chrono::milliseconds timeout, std::chrono::milliseconds kill_grace)
{
    return QStringLiteral("Command timed out after %1 and was killed, but it has not ended %2 later (it may be "
                          "stuck on a failing disk). Ostrel stops waiting for it; the remaining commands are not "
                          "run.\n")
        .arg(seconds_text(timeout), seconds_text(kill_grace));
}

QString worker_failed_message(const QString &reason)
{
    return QStringLiteral("Could not start the commands (%1). Nothing was run.\n").arg(reason);
}

QString epilogue_failed_message(const QString &reason)
{
    return QStringLiteral("Could not finish the summary (%1).\n").arg(reason);
}

namespace {

// Everything the worker owns: it never touches the Runner or the window, which
// may be gone before it ends, only the queue and the shared busy flag.
struct Worker {
    RunnerHost *app;
    PostQueuePtr queue;
    std::shared_ptr<std::atomic<bool>> busy;
    CommandSequence commands;
    OnReport on_report;
    Epilogue epilogue;
    std::chrono::milliseconds timeout;
    std::function<int(pid_t, int)> send_signal;

    void log(const QString &text, const QString &tag) const
    {
        queue->post([app = app, text, tag] { app->append_log(text, tag); });
    }

    ProcessResult run_child(const CommandStep &step) const
    {
        ProcessOptions options;
        options.timeout = timeout;
        options.kill_grace = KILL_GRACE;
        options.send_signal = send_signal;
        // Under pkexec the child is root: the kill is refused, and walking away
        // would leave a root chain running unseen while a second action could
        // start beside it. So we say so and wait for its real end.
        options.on_kill_refused = [this, &step](const QString &) {
            log(unkillable_message(step, timeout), QStringLiteral("warn"));
        };
        return run_process(step.argv, options);
    }

    // False when the sequence must stop here.
    bool run_step(const CommandStep &step, StepReport &report, bool &all_ok) const
    {
        log(step_header(step), QStringLiteral("cmd"));
        const ProcessResult result = run_child(step);
        switch (result.outcome) {
        case ProcessResult::Outcome::NotFound:
            log(QStringLiteral("Command not found: %1\n").arg(step.argv.value(0)), QStringLiteral("err"));
            report.result = StepReport::Result::NotFound;
            all_ok = false;
            return true;
        case ProcessResult::Outcome::TimedOut:
            log(timeout_message(timeout), QStringLiteral("err"));
            report.result = StepReport::Result::TimedOut;
            all_ok = false;
            return true;
        case ProcessResult::Outcome::Stuck:
            log(stuck_message(timeout, KILL_GRACE), QStringLiteral("err"));
            report.result = StepReport::Result::Failed;
            all_ok = false;
            return false;
        case ProcessResult::Outcome::StartFailed:
        case ProcessResult::Outcome::KillFailed:
            std::fprintf(stderr, "ostrel: %s\n", qPrintable(result.failure));
            report.result = StepReport::Result::Failed;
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
        report.result = StepReport::Result::Exited;
        report.code = result.code;
        report.err = result.err;
        if (result.code != 0)
            all_ok = false;
        return true;
    }

    void operator()() const
    {
        SequenceReport report;
        report.steps.resize(commands.size());
        const int count = static_cast<int>(commands.size());
        for (int i = 0; i < count; ++i) {
            const CommandStep &step = commands[i];
            if (step.only_after_success && !report.all_ok)
                continue;
            queue->post([app = app, i, count, step] { app->step_started(i, count, step); });
            if (!run_step(step, report.steps[i], report.all_ok))
                break;
        }
        run_epilogue();
        finish(report);
    }

    // An exception must not leave the detached thread (that would end the
    // program) nor skip finish() (the window would stay busy for ever).
    void run_epilogue() const
    {
        if (!epilogue)
            return;
        try {
            for (const LogLine &line : epilogue())
                log(line.text, line.tag);
        } catch (const std::exception &failure) {
            log(epilogue_failed_message(QString::fromLocal8Bit(failure.what())), QStringLiteral("err"));
        } catch (...) {
            log(epilogue_failed_message(QStringLiteral("unknown error")), QStringLiteral("err"));
        }
    }

    void finish(const SequenceReport &report) const
    {
        busy->store(false);
        queue->post([app = app] { app->set_buttons_enabled(true); });
        if (on_report)
            queue->post([on_report = on_report, report] { on_report(report); });
        queue->post([app = app] { app->sequence_ended(); });
    }
};

} // namespace

Runner::Runner(RunnerHost &app) : app_(app), busy_(std::make_shared<std::atomic<bool>>(false)) {}

bool Runner::run_sequence(const CommandSequence &commands, OnDone on_done, Epilogue epilogue)
{
    OnReport on_report;
    if (on_done)
        on_report = [on_done = std::move(on_done)](const SequenceReport &report) { on_done(report.all_ok); };
    return run_sequence_reported(commands, std::move(on_report), std::move(epilogue));
}

bool Runner::run_sequence_reported(const CommandSequence &commands, OnReport on_report, Epilogue epilogue)
{
    if (busy_->load()) {
        app_.inform(ALREADY_RUNNING);
        return false;
    }
    busy_->store(true);
    app_.set_buttons_enabled(false);
    Worker worker{&app_,    app_.post_queue(), busy_, commands, std::move(on_report), std::move(epilogue),
                  timeout_, send_signal_};
    try {
        // Detached: a running sequence does not keep the program alive.
        std::thread(worker).detach();
    } catch (const std::system_error &failure) {
        // Without a worker nothing runs; the window must not stay busy for ever.
        std::fprintf(stderr, "ostrel: cannot start the worker thread: %s\n", failure.what());
        worker.log(worker_failed_message(QString::fromLocal8Bit(failure.what())), QStringLiteral("err"));
        SequenceReport report;
        report.all_ok = false;
        report.steps.resize(commands.size());
        worker.finish(report);
    }
    return true;
}
