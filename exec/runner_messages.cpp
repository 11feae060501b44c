#include "exec/runner_messages.h"

#include "exec/shell_quote.h"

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

QString patience_message(const CommandStep &step, std::chrono::milliseconds timeout, std::chrono::milliseconds patience)
{
    return QStringLiteral("The time limit of %1 has passed, but this command is still running: %2\n"
                          "It writes the boot path, and a boot loader half written would not start, so it is not "
                          "stopped: Ostrel waits for it up to %3 longer; its output and exit status follow below.\n")
        .arg(seconds_text(timeout), step.description, seconds_text(patience));
}

QString abandoned_message(std::chrono::milliseconds timeout, std::chrono::milliseconds patience)
{
    return QStringLiteral("The command is still running %1 after it began; it writes the boot path, so it was not "
                          "stopped. Ostrel stops waiting for it; the remaining commands are not run. Do not restart "
                          "the computer until it has ended (see it with: ps -ef).\n")
        .arg(seconds_text(timeout + patience));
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
