#include "exec/runner.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <system_error>
#include <thread>

#include "exec/chain_protocol.h"
#include "exec/output_lines.h"
#include "exec/process.h"
#include "exec/shell_quote.h"
#include "exec/text_decode.h"

const QString Runner::ALREADY_RUNNING = QStringLiteral("A command is already running.");

namespace {

QString seconds_text(std::chrono::milliseconds duration)
{
    return QString::number(static_cast<double>(duration.count()) / 1000.0) + QLatin1Char('s');
}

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

QString skipped_message(const CommandStep &step)
{
    return QStringLiteral("\n### %1\nNot run: this command is only safe after the ones before it, and one of them "
                          "failed.\n")
        .arg(step.description);
}

QString left_running_message()
{
    return QStringLiteral("This command has ended, but processes it started are still running; what they print from "
                          "now on is not shown.\n");
}

QString chain_ended_early_message(int code)
{
    return QStringLiteral("The runner of these commands ended before the commands did (exit status %1); the "
                          "remaining commands did not run.\n")
        .arg(code);
}

namespace {

const QString OUT = QStringLiteral("out");
const QString ERR = QStringLiteral("err");

// Everything the worker owns: it never touches the Runner or the window, which
// may be gone before it ends, only the queue and the shared busy flag.
struct Worker {
    RunnerHost *app;
    PostQueuePtr queue;
    std::shared_ptr<std::atomic<bool>> busy;
    CommandSequence commands;
    QString chain_program; // empty: each command is run from here
    OnReport on_report;
    Epilogue epilogue;
    std::chrono::milliseconds timeout;
    std::function<int(pid_t, int)> send_signal;

    void log(const QString &text, const QString &tag) const
    {
        if (!text.isEmpty())
            queue->post([app = app, text, tag] { app->append_log(text, tag); });
    }

    // One command's two streams on their way into the log.
    struct StepStreams {
        OutputLines out;
        OutputLines err;
        QString err_text; // what was shown of the standard error, for the report
    };

    void show(StepStreams &streams, OutputChannel channel, const QByteArray &bytes) const
    {
        if (channel == OutputChannel::Out) {
            log(streams.out.take(bytes), OUT);
        } else if (channel == OutputChannel::Err) {
            const QString text = streams.err.take(bytes);
            streams.err_text += text;
            log(text, ERR);
        }
    }

    // The unfinished last lines, then what was dropped. After a time-out the
    // message that follows starts a line of its own.
    void finish_streams(StepStreams &streams, bool end_line) const
    {
        const QString out = streams.out.finish();
        const QString err = streams.err.finish();
        streams.err_text += err;
        log(end_line && !out.isEmpty() && !out.endsWith(QLatin1Char('\n')) ? out + QLatin1Char('\n') : out, OUT);
        log(end_line && !err.isEmpty() && !err.endsWith(QLatin1Char('\n')) ? err + QLatin1Char('\n') : err, ERR);
        if (streams.out.dropped() > 0)
            log(output_dropped_message(streams.out.dropped(), false), QStringLiteral("warn"));
        if (streams.err.dropped() > 0)
            log(output_dropped_message(streams.err.dropped(), true), QStringLiteral("warn"));
    }

    void started(int index, const CommandStep &step) const
    {
        const int count = static_cast<int>(commands.size());
        queue->post([app = app, index, count, step] { app->step_started(index, count, step); });
        log(step_header(step), QStringLiteral("cmd"));
    }

    // Logs how a command ended and records it; false when the sequence must stop here.
    bool ended(const CommandStep &step, ProcessResult::Outcome outcome, int code, bool left_running,
               const QString &failure, StepStreams &streams, StepReport &report, bool &all_ok) const
    {
        using Outcome = ProcessResult::Outcome;
        finish_streams(streams, outcome != Outcome::Exited);
        if (outcome != Outcome::Exited || code != 0)
            all_ok = false;
        switch (outcome) {
        case Outcome::NotFound:
            log(QStringLiteral("Command not found: %1\n").arg(step.argv.value(0)), ERR);
            report.result = StepReport::Result::NotFound;
            return true;
        case Outcome::TimedOut:
            log(timeout_message(timeout), ERR);
            report.result = StepReport::Result::TimedOut;
            return true;
        case Outcome::Stuck:
            log(stuck_message(timeout, CHAIN_KILL_GRACE), ERR);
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
        log(QStringLiteral("[exit status %1]\n").arg(code), QStringLiteral("meta"));
        report.result = StepReport::Result::Exited;
        report.code = code;
        report.err = streams.err_text;
        return true;
    }

    ProcessResult run_child(const CommandStep &step, StepStreams &streams) const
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
        return run_process(step.argv, options);
    }

    void run_each(SequenceReport &report) const
    {
        bool previous_ok = true;
        for (int i = 0; i < commands.size(); ++i) {
            const CommandStep &step = commands[i];
            if ((step.only_after_success && !report.all_ok) || (step.only_after_previous && !previous_ok)) {
                log(skipped_message(step), QStringLiteral("warn"));
                previous_ok = false;
                continue;
            }
            started(i, step);
            StepStreams streams;
            const ProcessResult r = run_child(step, streams);
            const bool go_on =
                ended(step, r.outcome, r.code, r.left_running, r.failure, streams, report.steps[i], report.all_ok);
            previous_ok = report.steps[i].result == StepReport::Result::Exited && report.steps[i].code == 0;
            if (!go_on)
                break;
        }
    }

    void run_chained(SequenceReport &report) const;

    void operator()() const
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
            log(epilogue_failed_message(QString::fromLocal8Bit(failure.what())), ERR);
        } catch (...) {
            log(epilogue_failed_message(QStringLiteral("unknown error")), ERR);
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

// Follows the chain's report and gives each command its slice of the two
// outputs: the sizes in a report line say where one command's output ends.
class ChainFollower {
public:
    ChainFollower(const Worker &worker, SequenceReport &report) : worker_(worker), report_(report) {}

    // The report comes after the outputs it covers: a command's output is
    // written after its start line, so once the report has been read, every
    // byte read before it can be given to its command.
    void take(OutputChannel channel, const QByteArray &bytes)
    {
        if (channel != OutputChannel::Report) {
            (channel == OutputChannel::Out ? out_ : err_).bytes += bytes;
            return;
        }
        read_events(bytes);
        follow(false);
    }

    // The chain has ended: what is left is shown, and commands it never
    // reported on are failures.
    void chain_ended(const ProcessResult &chain)
    {
        follow(true);
        const bool normal_end = chain.outcome == ProcessResult::Outcome::Exited && (chain.code == 0 || chain.code == 1);
        if (running_ >= 0 || !normal_end) {
            if (running_ >= 0)
                worker_.finish_streams(streams_, true);
            const int code = chain.outcome == ProcessResult::Outcome::Exited ? chain.code : -1;
            worker_.log(chain_ended_early_message(code), ERR);
            if (!chain.failure.isEmpty())
                std::fprintf(stderr, "ostrel: %s\n", qPrintable(chain.failure));
            report_.all_ok = false;
        }
    }

private:
    struct Stream {
        QByteArray bytes;    // received, not yet shown
        qint64 position = 0; // where `bytes` starts in the whole output
        qint64 received() const { return position + bytes.size(); }
    };

    void read_events(const QByteArray &bytes)
    {
        pending_line_ += bytes;
        qsizetype end;
        while ((end = pending_line_.indexOf('\n')) >= 0) {
            const std::optional<ChainEvent> event = parse_chain_event(pending_line_.left(end));
            pending_line_.remove(0, end + 1);
            if (event && event->index < worker_.commands.size())
                events_.append(*event);
        }
    }

    // Shows output up to where the first unapplied report line points (all of
    // it when `all` is set), applying each line once its output is in.
    void follow(bool all)
    {
        while (!events_.isEmpty()) {
            const ChainEvent &next = events_.front();
            const bool output_in = next.out_size <= out_.received() && next.err_size <= err_.received();
            if (!output_in && !all) {
                show(out_, next.out_size, OutputChannel::Out);
                show(err_, next.err_size, OutputChannel::Err);
                return;
            }
            show(out_, next.out_size, OutputChannel::Out);
            show(err_, next.err_size, OutputChannel::Err);
            apply(events_.takeFirst());
        }
        // Between two commands, what comes next waits for its start line.
        if (running_ < 0 && !all)
            return;
        show(out_, out_.received(), OutputChannel::Out);
        show(err_, err_.received(), OutputChannel::Err);
    }

    void show(Stream &stream, qint64 up_to, OutputChannel channel)
    {
        const qsizetype count = static_cast<qsizetype>(std::min(up_to, stream.received()) - stream.position);
        if (count <= 0)
            return;
        const QByteArray bytes = stream.bytes.left(count);
        stream.bytes.remove(0, count);
        stream.position += count;
        if (running_ >= 0) {
            worker_.show(streams_, channel, bytes);
        } else {
            // Between commands only the chain itself speaks.
            worker_.log(decode_output(bytes), channel == OutputChannel::Out ? OUT : ERR);
        }
    }

    void apply(const ChainEvent &event)
    {
        const CommandStep &step = worker_.commands[event.index];
        using Kind = ChainEvent::Kind;
        using Outcome = ProcessResult::Outcome;
        switch (event.kind) {
        case Kind::Skipped:
            worker_.log(skipped_message(step), QStringLiteral("warn"));
            return;
        case Kind::Start:
            running_ = event.index;
            streams_ = {};
            worker_.started(event.index, step);
            return;
        case Kind::Exited:
        case Kind::NotFound:
        case Kind::TimedOut:
        case Kind::Stuck:
        case Kind::Failed:
            break;
        }
        const Outcome outcome = event.kind == Kind::Exited     ? Outcome::Exited
                                : event.kind == Kind::NotFound ? Outcome::NotFound
                                : event.kind == Kind::TimedOut ? Outcome::TimedOut
                                : event.kind == Kind::Stuck    ? Outcome::Stuck
                                                               : Outcome::StartFailed;
        worker_.ended(step, outcome, event.code, event.left_running, event.failure, streams_,
                      report_.steps[event.index], report_.all_ok);
        running_ = -1;
    }

    const Worker &worker_;
    SequenceReport &report_;
    Stream out_;
    Stream err_;
    QByteArray pending_line_;
    QList<ChainEvent> events_;
    int running_ = -1;
    Worker::StepStreams streams_;
};

void Worker::run_chained(SequenceReport &report) const
{
    ChainFollower follower(*this, report);
    ProcessOptions options;
    options.report_channel = true;
    options.on_output = [&follower](OutputChannel channel, const QByteArray &bytes) { follower.take(channel, bytes); };
    const ChainPlan plan = chain_plan(commands, timeout, CHAIN_KILL_GRACE);
    QStringList argv{chain_program};
    argv << chain_arguments(plan);
    const ProcessResult chain = run_process(argv, options);
    if (chain.outcome == ProcessResult::Outcome::NotFound || chain.outcome == ProcessResult::Outcome::StartFailed) {
        const QString reason = chain.failure.isEmpty() ? chain_program + QStringLiteral(" is missing") : chain.failure;
        log(worker_failed_message(reason), ERR);
        report.all_ok = false;
        return;
    }
    follower.chain_ended(chain);
}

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
    return start(commands, {}, std::move(on_report), std::move(epilogue));
}

bool Runner::run_supervised(const QString &chain_program, const CommandSequence &commands, OnReport on_report)
{
    return start(commands, chain_program, std::move(on_report), {});
}

bool Runner::start(const CommandSequence &commands, const QString &chain_program, OnReport on_report, Epilogue epilogue)
{
    if (busy_->load()) {
        app_.inform(ALREADY_RUNNING);
        return false;
    }
    busy_->store(true);
    app_.set_buttons_enabled(false);
    Worker worker{
        &app_,    app_.post_queue(), busy_, commands, chain_program, std::move(on_report), std::move(epilogue),
        timeout_, send_signal_};
    try {
        // Detached: a running sequence does not keep the program alive.
        std::thread(worker).detach();
    } catch (const std::system_error &failure) {
        // Without a worker nothing runs; the window must not stay busy for ever.
        std::fprintf(stderr, "ostrel: cannot start the worker thread: %s\n", failure.what());
        worker.log(worker_failed_message(QString::fromLocal8Bit(failure.what())), ERR);
        SequenceReport report;
        report.all_ok = false;
        report.steps.resize(commands.size());
        worker.finish(report);
    }
    return true;
}
