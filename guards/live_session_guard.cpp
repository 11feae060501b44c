#include "guards/live_session_guard.h"

QString live_session_refusal(const QString &button)
{
    // Concatenation, not arg(): a button text holding "%1" must stay as it is.
    return QStringLiteral("You are running a live session (its \"/\" is an overlay in memory).\n\n\"") + button +
           QStringLiteral("\" works on the GRUB of the running system, and a live session has none to install: "
                          "run from here, it would write a boot loader for a system that is gone at the next "
                          "start.\n\nTo repair the internal Mint from here, press button 4: it repairs it "
                          "through a chroot.\n\nNothing was changed.");
}

GuardVerdict guard_live_session(bool live, const QString &button)
{
    if (live)
        return {live_session_refusal(button), {}};
    return {};
}
