#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "exec/command_step.h"

// Texts and the pkexec step of the confirm-elevate-announce protocol that every
// changing action follows.

QString confirmation_text(const QList<QStringList> &argv_list, const QString &extra);

// pkexec looks its program up in the caller's PATH before it clears the
// environment, and anything running as the user can put an "sh" early on that
// PATH: the shell that receives root is named by its absolute path.
inline const QString PKEXEC_SHELL = QStringLiteral("/bin/sh");
// The PATH pkexec gives the program it runs as root.
inline const QString PKEXEC_PATH = QStringLiteral("/usr/sbin:/usr/bin:/sbin:/bin");

// pkexec is run by the path where Debian and Mint install it, never looked up
// on the user's PATH, where anything running as the user could put a "pkexec"
// that receives the whole script and the password prompt.
inline const QString PKEXEC_PROGRAM = QStringLiteral("/usr/bin/pkexec");

// The whole sequence as one step: `/usr/bin/pkexec /bin/sh -c '<a> && <b> ...'`
// (`pkexec` the program to run: PKEXEC_PROGRAM on a real machine), so the user
// is asked for the password once and the shell stops at the first failure.
CommandStep pkexec_step(const CommandSequence &commands, const QString &pkexec = PKEXEC_PROGRAM);

// As root: the sequence is run by our chain runner, which this path names.
QString chain_missing_message(const QString &chain_program);

inline const QString DONE_OK_NOTICE = QStringLiteral("\n[ OK ] Changes written, process complete.\n\n");
inline const QString DONE_ERROR_NOTICE =
    QStringLiteral("\n[ !! ] Finished, but with errors -- review the log above before rebooting.\n\n");
inline const QString NO_PKEXEC_MESSAGE = QStringLiteral(
    "pkexec is not installed and you are not root.\nEither install policykit-1 or launch this tool with sudo.");
