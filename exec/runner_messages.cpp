#include "exec/runner_messages.h"

#include <QCoreApplication>

#include "exec/shell_quote.h"

namespace {

QString seconds_text(std::chrono::milliseconds duration)
{
    //: A duration: %1 is a number of seconds, such as 300 or 0.5
    return QCoreApplication::translate("RunnerMessages", "%1s")
        .arg(QString::number(static_cast<double>(duration.count()) / 1000.0));
}

} // namespace

QString step_header(const CommandStep &step)
{
    return QStringLiteral("\n### %1\n$ %2\n").arg(step.description, render_argv(step.argv));
}

QString timeout_message(std::chrono::milliseconds timeout)
{
    //: %1 is a duration, such as 300s
    return QCoreApplication::translate("RunnerMessages", "Command timed out after %1.").arg(seconds_text(timeout)) +
           QLatin1Char('\n');
}

QString unkillable_message(const CommandStep &step, std::chrono::milliseconds timeout)
{
    //: %1 is a duration, such as 300s, %2 what the command does
    return QCoreApplication::translate("RunnerMessages",
                                       "The time limit of %1 has passed, but this command is still running: %2\n"
                                       "It runs as root, so it cannot be stopped from here. Ostrel waits for it to "
                                       "end; the actions stay disabled until then, and its output and exit status "
                                       "follow below.")
               .arg(seconds_text(timeout), step.description) +
           QLatin1Char('\n');
}

QString patience_message(const CommandStep &step, std::chrono::milliseconds timeout, std::chrono::milliseconds patience)
{
    //: %1 and %3 are durations, such as 300s, %2 what the command does
    return QCoreApplication::translate("RunnerMessages",
                                       "The time limit of %1 has passed, but this command is still running: %2\n"
                                       "It writes the boot path, and a boot loader half written would not start, so "
                                       "it is not stopped: Ostrel waits for it up to %3 longer; its output and exit "
                                       "status follow below.")
               .arg(seconds_text(timeout), step.description, seconds_text(patience)) +
           QLatin1Char('\n');
}

QString abandoned_message(std::chrono::milliseconds timeout, std::chrono::milliseconds patience)
{
    //: %1 is a duration, such as 2100s, %2 the command that lists the running processes
    return QCoreApplication::translate("RunnerMessages",
                                       "The command is still running %1 after it began; it writes the boot path, so "
                                       "it was not stopped. Ostrel stops waiting for it; the remaining commands are "
                                       "not run. Do not restart the computer until it has ended (see it with: %2).")
               .arg(seconds_text(timeout + patience), QStringLiteral("ps -ef")) +
           QLatin1Char('\n');
}

QString stuck_message(std::chrono::milliseconds timeout, std::chrono::milliseconds kill_grace)
{
    //: %1 and %2 are durations, such as 300s and 10s
    return QCoreApplication::translate("RunnerMessages",
                                       "Command timed out after %1 and was killed, but it has not ended %2 later (it "
                                       "may be stuck on a failing disk). Ostrel stops waiting for it; the remaining "
                                       "commands are not run.")
               .arg(seconds_text(timeout), seconds_text(kill_grace)) +
           QLatin1Char('\n');
}

QString worker_failed_message(const QString &reason)
{
    //: %1 is why the commands could not be started
    return QCoreApplication::translate("RunnerMessages", "Could not start the commands (%1). Nothing was run.")
               .arg(reason) +
           QLatin1Char('\n');
}

QString epilogue_failed_message(const QString &reason)
{
    //: %1 is why the summary after the commands could not be made
    return QCoreApplication::translate("RunnerMessages", "Could not finish the summary (%1).").arg(reason) +
           QLatin1Char('\n');
}

QString skipped_message(const CommandStep &step)
{
    return QStringLiteral("\n### %1\n").arg(step.description) +
           QCoreApplication::translate("RunnerMessages", "Not run: this command is only safe after the ones before "
                                                         "it, and one of them failed.") +
           QLatin1Char('\n');
}

QString left_running_message()
{
    return QCoreApplication::translate("RunnerMessages",
                                       "This command has ended, but processes it started are still running; what "
                                       "they print from now on is not shown.") +
           QLatin1Char('\n');
}

QString chain_ended_early_message(int code)
{
    //: %1 is an exit status
    return QCoreApplication::translate("RunnerMessages",
                                       "The runner of these commands ended before the commands did (exit status "
                                       "%1); the remaining commands did not run.")
               .arg(code) +
           QLatin1Char('\n');
}
