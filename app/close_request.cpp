#include "app/close_request.h"

#include "exec/shell_quote.h"

QString close_while_running_text(const CommandStep &running)
{
    return QStringLiteral("A command that changes how this computer boots is still running:\n\n    ") +
           running.description + QStringLiteral("\n    $ ") + render_argv(running.argv) +
           QStringLiteral("\n\nClosing now could leave the system unable to boot, so the commands go on either way "
                          "and their output keeps coming into the log.\n\nChoose \"Close when done\" to have Ostrel "
                          "close by itself as soon as they have ended.");
}

QString close_when_done_note()
{
    return QStringLiteral("\nOstrel will close as soon as the running commands have ended.\n");
}

QString quit_requested_note(int signal_number)
{
    return QStringLiteral("\nAsked to quit (signal %1) while commands that change the system are running -- "
                          "Ostrel quits as soon as they have ended.\n")
        .arg(signal_number);
}
