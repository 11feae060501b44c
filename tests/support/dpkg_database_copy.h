#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A copy of this host's package database cut down to the packages named (their
// status stanzas and file lists), for the real dpkg to read without touching
// the host's own. Damage is then done to the copy only.
class DpkgDatabaseCopy {
public:
    explicit DpkgDatabaseCopy(const QStringList &packages);
    // Whether every package named is installed on the host, so the copy holds them.
    bool complete() const { return complete_; }
    QString admindir() const { return dir_.path(); }
    // As after a dpkg run that stopped halfway: the package's file list is gone.
    bool remove_files_list(const QString &package);
    // A script for a stub `dpkg` that runs the host's dpkg on this copy.
    QByteArray wrapper_script() const;

private:
    QTemporaryDir dir_;
    bool complete_ = true;
};
