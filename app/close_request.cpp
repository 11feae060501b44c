#include "app/close_request.h"

#include "exec/shell_quote.h"

QString close_while_running_text(const CommandStep &running)
{
    return QStringLiteral("A command that changes how this computer boots is still running:\n\n    ") +
           running.description + QStringLiteral("\n    $ ") + render_argv(running.argv) +
           QStringLiteral("\n\nClosing now could leave the system unable to boot, so the commands go on either way "
                          "and their output keeps coming into the log.\n\nChoose \"Close when done\" to have Ostrel "
                          "close by itself as soon as they have ended; if one of them fails, it stays open to "
                          "show the failure.");
}

QString close_when_done_note()
{
    return QStringLiteral("\nOstrel will close as soon as the running commands have ended, unless one of them "
                          "fails.\n");
}

QString quit_requested_note(int signal_number)
{
    return QStringLiteral("\nAsked to quit (signal %1) while commands that change the system are running -- "
                          "Ostrel quits as soon as they have ended, unless one of them fails.\n")
        .arg(signal_number);
}

QString close_cancelled_note()
{
    return QStringLiteral("\nOstrel stays open when the running commands have ended.\n");
}

QString stayed_open_note(StayReason reason)
{
    if (reason == StayReason::Warning)
        return QStringLiteral("\nOstrel stayed open instead of closing: the commands ended with a warning that needs "
                              "your attention -- review the log above before rebooting.\n");
    return QStringLiteral("\nOstrel stayed open instead of closing: the commands did not all succeed -- review the "
                          "log above before rebooting.\n");
}

QString stayed_open_text(const QString &saved_log, const QString &save_error, StayReason reason)
{
    QString text = reason == StayReason::Warning
                       ? QStringLiteral("The commands ended with a warning that needs your attention, so Ostrel "
                                        "stayed open instead of closing.\n\nReview the log before rebooting: the "
                                        "warning says what to do.")
                       : QStringLiteral("The commands did not all succeed, so Ostrel stayed open instead of "
                                        "closing.\n\nReview the log before rebooting: the system may not boot "
                                        "until the failure is repaired.");
    if (!save_error.isEmpty())
        text += QStringLiteral("\n\nThe log could not be saved to %1: %2").arg(saved_log, save_error);
    else if (!saved_log.isEmpty())
        text += QStringLiteral("\n\nThe log was saved to %1").arg(saved_log);
    return text;
}

QString stayed_open_stderr_line(const QString &saved_log, const QString &save_error, StayReason reason)
{
    const QString head = reason == StayReason::Warning
                             ? QStringLiteral("ostrel: the commands ended with a warning that needs attention, so "
                                              "Ostrel stayed open; ")
                             : QStringLiteral("ostrel: the commands did not all succeed, so Ostrel stayed open; ");
    if (!save_error.isEmpty())
        return head + QStringLiteral("the log could not be saved to %1: %2\n").arg(saved_log, save_error);
    return head + QStringLiteral("the log was saved to %1\n").arg(saved_log);
}
