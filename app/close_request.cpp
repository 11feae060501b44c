#include "app/close_request.h"

#include <QCoreApplication>

#include "exec/shell_quote.h"

QString keep_open_button()
{
    return QCoreApplication::translate("CloseRequest", "Keep Ostrel open");
}

QString close_when_done_button()
{
    return QCoreApplication::translate("CloseRequest", "Close when done");
}

QString close_while_running_text(const CommandStep &running)
{
    //: %1 is what the running command does, %2 its command line, %3 the label of the button "Close when done"
    return QCoreApplication::translate(
               "CloseRequest",
               "A command that changes how this computer boots is still running:\n\n    %1\n    $ %2\n\nClosing now "
               "could leave the system unable to boot, so the commands go on either way and their output keeps "
               "coming into the log.\n\nChoose \"%3\" to have Ostrel close by itself as soon as they have ended; if "
               "one of them fails, it stays open to show the failure.")
        .arg(running.description, render_argv(running.argv), close_when_done_button());
}

QString close_when_done_note()
{
    return QLatin1Char('\n') +
           QCoreApplication::translate("CloseRequest", "Ostrel will close as soon as the running commands have "
                                                       "ended, unless one of them fails.") +
           QLatin1Char('\n');
}

QString quit_requested_note(int signal_number)
{
    //: %1 is a signal's number, such as 15
    return QLatin1Char('\n') +
           QCoreApplication::translate("CloseRequest",
                                       "Asked to quit (signal %1) while commands that change the system are running "
                                       "-- Ostrel quits as soon as they have ended, unless one of them fails.")
               .arg(signal_number) +
           QLatin1Char('\n');
}

QString close_cancelled_note()
{
    return QLatin1Char('\n') +
           QCoreApplication::translate("CloseRequest", "Ostrel stays open when the running commands have ended.") +
           QLatin1Char('\n');
}

QString stayed_open_note(StayReason reason)
{
    const QString text =
        reason == StayReason::Warning
            ? QCoreApplication::translate("CloseRequest", "Ostrel stayed open instead of closing: the commands ended "
                                                          "with a warning that needs your attention -- review the "
                                                          "log above before rebooting.")
            : QCoreApplication::translate("CloseRequest", "Ostrel stayed open instead of closing: the commands did "
                                                          "not all succeed -- review the log above before "
                                                          "rebooting.");
    return QLatin1Char('\n') + text + QLatin1Char('\n');
}

QString stayed_open_text(const QString &saved_log, const QString &save_error, StayReason reason)
{
    QString text = reason == StayReason::Warning
                       ? QCoreApplication::translate("CloseRequest",
                                                     "The commands ended with a warning that needs your attention, "
                                                     "so Ostrel stayed open instead of closing.\n\nReview the log "
                                                     "before rebooting: the warning says what to do.")
                       : QCoreApplication::translate("CloseRequest",
                                                     "The commands did not all succeed, so Ostrel stayed open instead "
                                                     "of closing.\n\nReview the log before rebooting: the system may "
                                                     "not boot until the failure is repaired.");
    if (!save_error.isEmpty())
        //: %1 is a file, %2 why it could not be written
        text +=
            QStringLiteral("\n\n") + QCoreApplication::translate("CloseRequest", "The log could not be saved to %1: %2")
                                         .arg(saved_log, save_error);
    else if (!saved_log.isEmpty())
        //: %1 is a file
        text += QStringLiteral("\n\n") +
                QCoreApplication::translate("CloseRequest", "The log was saved to %1").arg(saved_log);
    return text;
}

QString stayed_open_stderr_line(const QString &saved_log, const QString &save_error, StayReason reason)
{
    const bool warning = reason == StayReason::Warning;
    QString text;
    if (!save_error.isEmpty())
        //: Printed on the terminal; %1 is a file, %2 why it could not be written
        text = warning ? QCoreApplication::translate("CloseRequest",
                                                     "the commands ended with a warning that needs attention, so "
                                                     "Ostrel stayed open; the log could not be saved to %1: %2")
                             .arg(saved_log, save_error)
                       //: Printed on the terminal; %1 is a file, %2 why it could not be written
                       : QCoreApplication::translate("CloseRequest",
                                                     "the commands did not all succeed, so Ostrel stayed open; the "
                                                     "log could not be saved to %1: %2")
                             .arg(saved_log, save_error);
    else
        //: Printed on the terminal; %1 is a file
        text = warning ? QCoreApplication::translate("CloseRequest",
                                                     "the commands ended with a warning that needs attention, so "
                                                     "Ostrel stayed open; the log was saved to %1")
                             .arg(saved_log)
                       //: Printed on the terminal; %1 is a file
                       : QCoreApplication::translate("CloseRequest",
                                                     "the commands did not all succeed, so Ostrel stayed open; the "
                                                     "log was saved to %1")
                             .arg(saved_log);
    // The program's name leads the line, as every tool's own messages on a terminal do.
    return QStringLiteral("ostrel: ") + text + QLatin1Char('\n');
}
