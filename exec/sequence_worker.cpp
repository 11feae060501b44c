#include "exec/sequence_worker.h"

#include <cstdio>
#include <exception>

#include <QCoreApplication>

#include "exec/chain_protocol.h"
#include "exec/runner_messages.h"

void SequenceWorker::log(const QString &text, const QString &tag) const
{
    if (!text.isEmpty())
        queue->post([app = app, text, tag] { app->append_log(text, tag); });
}

void SequenceWorker::show(StepStreams &streams, OutputChannel channel, const QByteArray &bytes) const
{
    if (channel == OutputChannel::Out) {
        log(streams.out.take(bytes), OUT_TAG);
    } else if (channel == OutputChannel::Err) {
        const QString text = streams.err.take(bytes);
        streams.err_text += text;
        log(text, ERR_TAG);
    }
}

void SequenceWorker::finish_streams(StepStreams &streams, bool end_line) const
{
    const QString out = streams.out.finish();
    const QString err = streams.err.finish();
    streams.err_text += err;
    log(end_line && !out.isEmpty() && !out.endsWith(QLatin1Char('\n')) ? out + QLatin1Char('\n') : out, OUT_TAG);
    log(end_line && !err.isEmpty() && !err.endsWith(QLatin1Char('\n')) ? err + QLatin1Char('\n') : err, ERR_TAG);
    if (streams.out.dropped() > 0)
        log(output_dropped_message(streams.out.dropped(), false), QStringLiteral("warn"));
    if (streams.err.dropped() > 0)
        log(output_dropped_message(streams.err.dropped(), true), QStringLiteral("warn"));
}

void SequenceWorker::started(int index, const CommandStep &step) const
{
    const int count = static_cast<int>(commands.size());
    queue->post([app = app, index, count, step] { app->step_started(index, count, step); });
    log(step_header(step), QStringLiteral("cmd"));
}

bool SequenceWorker::ended(const CommandStep &step, ProcessResult::Outcome outcome, int code, bool left_running,
                           const QString &failure, StepStreams &streams, StepReport &report, bool &all_ok) const
{
    using Outcome = ProcessResult::Outcome;
    finish_streams(streams, outcome != Outcome::Exited);
    if (outcome != Outcome::Exited || code != 0)
        all_ok = false;
    switch (outcome) {
    case Outcome::NotFound:
        //: %1 is a program such as grub-install
        log(QCoreApplication::translate("SequenceWorker", "Command not found: %1").arg(step.argv.value(0)) +
                QLatin1Char('\n'),
            ERR_TAG);
        report.result = StepReport::Result::NotFound;
        return true;
    case Outcome::TimedOut:
        log(timeout_message(timeout), ERR_TAG);
        report.result = StepReport::Result::TimedOut;
        return true;
    case Outcome::Stuck:
        log(stuck_message(timeout, CHAIN_KILL_GRACE), ERR_TAG);
        report.result = StepReport::Result::Failed;
        return false;
    case Outcome::Abandoned:
        log(abandoned_message(timeout, BOOT_PATH_PATIENCE), ERR_TAG);
        report.result = StepReport::Result::Failed;
        return false;
    case Outcome::StartFailed:
    case Outcome::KillFailed:
        std::fprintf(stderr, "ostrel: %s\n", qPrintable(failure));
        report.result = StepReport::Result::Failed;
        return false;
    case Outcome::Exited:
        break;
    }
    if (left_running)
        log(left_running_message(), QStringLiteral("warn"));
    //: Shown after each command's output; %1 is its exit status
    log(QCoreApplication::translate("SequenceWorker", "[exit status %1]").arg(code) + QLatin1Char('\n'),
        QStringLiteral("meta"));
    report.result = StepReport::Result::Exited;
    report.code = code;
    report.err = streams.err_text;
    return true;
}

void SequenceWorker::waiting(const CommandStep &step, StepStreams &streams) const
{
    finish_streams(streams, true);
    log(patience_message(step, timeout, BOOT_PATH_PATIENCE), QStringLiteral("warn"));
}

ProcessResult SequenceWorker::run_child(const CommandStep &step, StepStreams &streams) const
{
    ProcessOptions options;
    options.timeout = timeout;
    options.kill_grace = CHAIN_KILL_GRACE;
    options.send_signal = send_signal;
    options.on_output = [this, &streams](OutputChannel channel, const QByteArray &bytes) {
        show(streams, channel, bytes);
    };
    // Under pkexec the child is root: the kill is refused, and walking away
    // would leave a root chain running unseen while a second action could
    // start beside it. So we say so and wait for its real end.
    options.on_kill_refused = [this, &step, &streams](const QString &) {
        finish_streams(streams, true);
        log(unkillable_message(step, timeout), QStringLiteral("warn"));
    };
    if (step.writes_boot_path) {
        options.patience = BOOT_PATH_PATIENCE;
        options.on_patience = [this, &step, &streams] { waiting(step, streams); };
    }
    return run_process(step.argv, options);
}

void SequenceWorker::run_each(SequenceReport &report) const
{
    bool previous_ok = true;
    // After a command that could not be started or stopped only the clean-up runs.
    bool stopped = false;
    for (int i = 0; i < commands.size(); ++i) {
        const CommandStep &step = commands[i];
        if (stopped && !step.always_runs)
            continue;
        const bool waits_for_success =
            (step.only_after_success && !report.all_ok) || (step.only_after_previous && !previous_ok);
        if (waits_for_success && !step.always_runs) {
            log(skipped_message(step), QStringLiteral("warn"));
            previous_ok = false;
            continue;
        }
        started(i, step);
        const qint64 limit = step.output_limit > 0 ? step.output_limit : OutputLines::LIMIT;
        StepStreams streams{OutputLines(limit), OutputLines(limit), {}};
        const ProcessResult r = run_child(step, streams);
        const bool go_on =
            ended(step, r.outcome, r.code, r.left_running, r.failure, streams, report.steps[i], report.all_ok);
        previous_ok = report.steps[i].result == StepReport::Result::Exited && report.steps[i].code == 0;
        if (!go_on)
            stopped = true;
    }
}

void SequenceWorker::operator()() const
{
    SequenceReport report;
    report.steps.resize(commands.size());
    if (chain_program.isEmpty())
        run_each(report);
    else
        run_chained(report);
    run_epilogue();
    finish(report);
}

void SequenceWorker::run_epilogue() const
{
    if (!epilogue)
        return;
    try {
        for (const LogLine &line : epilogue())
            log(line.text, line.tag);
    } catch (const std::exception &failure) {
        log(epilogue_failed_message(QString::fromLocal8Bit(failure.what())), ERR_TAG);
    } catch (...) {
        log(epilogue_failed_message(QCoreApplication::translate("SequenceWorker", "unknown error")), ERR_TAG);
    }
}

void SequenceWorker::finish(const SequenceReport &report) const
{
    busy->store(false);
    queue->post([app = app] { app->set_buttons_enabled(true); });
    if (on_report)
        queue->post([on_report = on_report, report] { on_report(report); });
    queue->post([app = app] { app->sequence_ended(); });
}
