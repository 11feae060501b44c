#include "guards/live_session_guard.h"

#include <QCoreApplication>

QString live_session_refusal(const QString &button)
{
    // arg() does not read what it puts in: a button text holding "%1" stays as it is.
    //: %1 is a button's label, such as "5. Make external drive self-booting"
    return QCoreApplication::translate(
               "LiveSessionGuard",
               "You are running a live session (its \"/\" is an overlay in memory).\n\n\"%1\" works on the GRUB of "
               "the running system, and a live session has none to install: run from here, it would write a boot "
               "loader for a system that is gone at the next start.\n\nTo repair the internal Mint from here, press "
               "button 4: it repairs it through a chroot.\n\nNothing was changed.")
        .arg(button);
}

GuardVerdict guard_live_session(bool live, const QString &button)
{
    if (live)
        return {live_session_refusal(button), {}};
    return {};
}
