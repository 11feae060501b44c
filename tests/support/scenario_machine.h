#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "app/machine.h"
#include "support/qt_printers.h"

// A machine shaped like a user's, built in a temporary folder: stub tools that
// answer from fixtures and record every call, the only directory on PATH while
// the scenario is in use, and a root for the fixed paths the program reads.
// A stand-in pkexec that runs its program as the real one does, without a
// password: with every descriptor above 2 closed (the real pkexec closes them
// all; descriptor 3 is the one a program of ours could mistake for a report
// channel).
inline const QByteArray PKEXEC_RUNS_ITS_PROGRAM = "exec \"$@\" 3>&-\n";

class ScenarioMachine {
public:
    ScenarioMachine();
    ~ScenarioMachine();
    ScenarioMachine(const ScenarioMachine &) = delete;
    ScenarioMachine &operator=(const ScenarioMachine &) = delete;

    // A tool that records its arguments, prints `out` and `err` and exits with
    // `status`. Every tool is on PATH but pkexec, which is where the program runs it.
    void stub(const QString &tool, const QByteArray &out = {}, const QByteArray &err = {}, int status = 0);
    // A tool that records its arguments and then runs `body` with /bin/sh
    // ("$@" are its arguments; use absolute paths or other tools of this machine).
    void stub_script(const QString &tool, const QByteArray &body);
    // A real, harmless tool of the host (sh, sed, cat, ...) made available as is.
    void link_real(const QString &tool);
    // Answers of `lsblk` and `findmnt` keyed by their whole argument line, the
    // rest printing nothing; `lsblk` and `findmnt` then record like any stub.
    // A later answer to the same arguments replaces the earlier one.
    void answer(const QString &tool, const QStringList &args, const QByteArray &out);

    // Fixed paths under the scenario's root.
    void make_dir(const QString &fixed_path);
    // A machine where Ostrel runs from its build folder: no chain runner at its
    // installed path (pkexec then runs the shell).
    void remove_installed_chain();
    void write_file(const QString &fixed_path, const QByteArray &content);
    QString root_path(const QString &fixed_path) const;
    // `text` with this machine's root taken out of the paths in it: what the
    // program would show on a real machine (`/usr/bin/pkexec ...`).
    QString unrooted(QString text) const;

    // Each recorded call: the tool's name followed by its arguments.
    QList<QStringList> calls() const;
    QList<QStringList> calls_of(const QString &tool) const;
    void forget_calls();

    QString bin_dir() const;
    // Where the stub of `tool` is.
    QString tool_path(const QString &tool) const;
    Machine machine(uid_t euid) const;

    // PATH is this machine's bin folder alone until the destructor restores it.
    void use();

private:
    void write_tool(const QString &tool, const QByteArray &script);
    void write_answers(const QString &tool);

    QTemporaryDir dir_;
    QByteArray saved_path_;
    bool in_use_ = false;
    QMap<QString, QList<QPair<QStringList, QByteArray>>> answers_;
};
