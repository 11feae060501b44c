#pragma once

#include <chrono>

#include <QList>
#include <QString>
#include <QStringList>

#include "exec/command_step.h"

// Texts and the pkexec step of the confirm-elevate-announce protocol that every
// changing action follows.

QString confirmation_text(const QList<QStringList> &argv_list, const QString &extra);

// The same for a sequence, whose steps marked script_in_details are named in
// the text by their description and shown exactly, "  $ " lines as in the
// text, in the details ("Show Details…"); `details` is empty without them.
QString script_in_details_suffix();

struct Confirmation {
    QString text;
    QString details;
};
Confirmation confirmation_of(const CommandSequence &commands, const QString &extra);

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

// With Ostrel installed, pkexec runs our own chain runner instead of a shell:
// `/usr/bin/pkexec /usr/libexec/ostrel/ostrel-chain <timeout ms> <kill grace ms>
// run <n> <a>... run-after-success <n> <b>...`. The password prompt then names
// Ostrel's polkit action, which binds exactly that program, and not a policy on
// a shell that every other program shares; no shell parses anything as root; the
// chain stops at the first failure as the shell did, and goes on whatever
// becomes of the window.
CommandStep pkexec_chain_step(const CommandSequence &commands, const QString &chain_program,
                              std::chrono::milliseconds timeout, const QString &pkexec = PKEXEC_PROGRAM);

// As root: the sequence is run by our chain runner, which this path names.
QString chain_missing_message(const QString &chain_program);

// What the log says when a changing sequence has ended.
QString done_ok_notice();
QString done_error_notice();
QString no_pkexec_message();
