#include <algorithm>
#include <cstdio>

#include <QCoreApplication>

#include "exec/chain_protocol.h"
#include "exec/runner_messages.h"
#include "exec/sequence_worker.h"
#include "exec/text_decode.h"

namespace {

// Follows the chain's report and gives each command its slice of the two
// outputs: the sizes in a report line say where one command's output ends.
class ChainFollower {
public:
    ChainFollower(const SequenceWorker &worker, SequenceReport &report) : worker_(worker), report_(report) {}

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
            worker_.log(chain_ended_early_message(code), ERR_TAG);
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
            worker_.log(decode_output(bytes), channel == OutputChannel::Out ? OUT_TAG : ERR_TAG);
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
        case Kind::Waiting:
            worker_.waiting(step, streams_);
            return;
        case Kind::Exited:
        case Kind::NotFound:
        case Kind::TimedOut:
        case Kind::Stuck:
        case Kind::Failed:
        case Kind::Abandoned:
            break;
        }
        const Outcome outcome = event.kind == Kind::Exited      ? Outcome::Exited
                                : event.kind == Kind::NotFound  ? Outcome::NotFound
                                : event.kind == Kind::TimedOut  ? Outcome::TimedOut
                                : event.kind == Kind::Stuck     ? Outcome::Stuck
                                : event.kind == Kind::Abandoned ? Outcome::Abandoned
                                                                : Outcome::StartFailed;
        worker_.ended(step, outcome, event.code, event.left_running, event.failure, streams_,
                      report_.steps[event.index], report_.all_ok);
        running_ = -1;
    }

    const SequenceWorker &worker_;
    SequenceReport &report_;
    Stream out_;
    Stream err_;
    QByteArray pending_line_;
    QList<ChainEvent> events_;
    int running_ = -1;
    SequenceWorker::StepStreams streams_;
};

} // namespace

void SequenceWorker::run_chained(SequenceReport &report) const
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
        const QString reason = chain.failure.isEmpty()
                                   //: %1 is the path of Ostrel's command runner
                                   ? QCoreApplication::translate("ChainFollower", "%1 is missing").arg(chain_program)
                                   : chain.failure;
        log(worker_failed_message(reason), ERR_TAG);
        report.all_ok = false;
        return;
    }
    follower.chain_ended(chain);
}
