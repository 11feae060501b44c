#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "exec/log_line.h"

// The report a user pastes into a forum post to get help: Diagnose's findings
// and the listings they rest on, wrapped in [code] ... [/code] as Mint's own
// System Reports copies its text. What names the machine or its owner is
// replaced before it is shown: nothing leaves the machine unless the user
// pastes it.

struct ReportSection {
    QString title;   // "Block devices"
    QString command; // "lsblk -o ...", or the file read
    QString text;    // what it printed, or why it could not be read
};

// What a report must not carry, each replaced by its placeholder.
struct Redaction {
    QString host;        // the host name -> <host>
    QString user;        // the user name -> <user> (never "root")
    QStringList serials; // the disks' serial numbers -> <serial>
};

// Says which placeholders stand for what; the placeholders themselves are
// the same in every language, as redacted() writes them.
QString report_replaced_note();

// The window's action that copies the report.
QString copy_report_label();
// Told in the log once the report is copied; the replaced note follows it.
QString report_copied_note();

// `text` with each of them replaced: the host and user names as whole words.
QString redacted(const QString &text, const Redaction &redaction);

// The whole report, already redacted; `title` names the program and its version.
QString forum_report(const QString &title, const QList<LogLine> &findings, const QList<ReportSection> &sections,
                     const Redaction &redaction);

// Reads the listings under `root` ("" for the real machine): bounded,
// read-only queries and files, run on the calling thread.
QList<ReportSection> gather_report_sections(const QString &root);
// The host name (/proc/sys/kernel/hostname under `root`), the user ($SUDO_USER,
// else $USER) and the disks' serial numbers (lsblk).
Redaction gather_redaction(const QString &root);
