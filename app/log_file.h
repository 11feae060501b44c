#pragma once

#include <QDateTime>
#include <QString>

// Saving the log view's text to a file the user picks.

QString save_log_action_text();
QString save_log_dialog_title();
// The save dialog's file-type filter.
QString save_log_filter();

// "ostrel-log-2026-12-15-141503.txt": sorts by time, and has no characters
// that a file system or a shell would trip on.
QString log_file_name(const QDateTime &when);

QString save_log_failed_text(const QString &path, const QString &reason);

// Writes `text` as UTF-8 to a temporary file beside `path` and renames it over
// `path`, so a failure leaves neither a half-written log nor a damaged older
// file. Refuses a `path` that is a symbolic link or not a regular file.
// Returns the reason of a failure, or an empty string.
QString write_text_file_atomically(const QString &path, const QString &text);

// Where a log is kept that no one chose a place for (the program asked to quit
// at logout after a failure): $XDG_STATE_HOME/ostrel when that variable names
// an absolute folder, else the home folder.
QString unattended_log_dir(const QString &xdg_state_home, const QString &home);
