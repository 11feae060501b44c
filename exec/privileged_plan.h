#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "exec/command_step.h"

// Texts and the pkexec step of the confirm-elevate-announce protocol that every
// changing action follows.

QString confirmation_text(const QList<QStringList> &argv_list, const QString &extra);

// The whole sequence as one step: `pkexec sh -c '<a> && <b> ...'`, so the user is
// asked for the password once and the shell stops at the first failure.
CommandStep pkexec_step(const CommandSequence &commands);

inline const QString DONE_OK_NOTICE = QStringLiteral("\n[ OK ] Changes written, process complete.\n\n");
inline const QString DONE_ERROR_NOTICE =
    QStringLiteral("\n[ !! ] Finished, but with errors -- review the log above before rebooting.\n\n");
inline const QString NO_PKEXEC_MESSAGE = QStringLiteral(
    "pkexec is not installed and you are not root.\nEither install policykit-1 or launch this tool with sudo.");
