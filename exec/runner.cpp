#include "exec/runner.h"

#include <cstdio>
#include <system_error>
#include <thread>

#include <QCoreApplication>

#include "exec/runner_messages.h"
#include "exec/sequence_worker.h"

QString Runner::already_running_text()
{
    return QCoreApplication::translate("Runner", "A command is already running.");
}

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
    return start(commands, {}, std::move(on_report), std::move(epilogue));
}

bool Runner::run_supervised(const QString &chain_program, const CommandSequence &commands, OnReport on_report)
{
    return start(commands, chain_program, std::move(on_report), {});
}

bool Runner::start(const CommandSequence &commands, const QString &chain_program, OnReport on_report, Epilogue epilogue)
{
    if (busy_->load()) {
        app_.inform(already_running_text());
        return false;
    }
    busy_->store(true);
    app_.set_buttons_enabled(false);
    SequenceWorker worker{
        &app_,    app_.post_queue(), busy_, commands, chain_program, std::move(on_report), std::move(epilogue),
        timeout_, send_signal_};
    try {
        // Detached: a running sequence does not keep the program alive.
        std::thread(worker).detach();
    } catch (const std::system_error &failure) {
        // Without a worker nothing runs; the window must not stay busy for ever.
        std::fprintf(stderr, "ostrel: cannot start the worker thread: %s\n", failure.what());
        worker.log(worker_failed_message(QString::fromLocal8Bit(failure.what())), ERR_TAG);
        SequenceReport report;
        report.all_ok = false;
        report.steps.resize(commands.size());
        worker.finish(report);
    }
    return true;
}
