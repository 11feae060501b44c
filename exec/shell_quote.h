#pragma once

#include <QString>
#include <QStringList>

// The one rendering of arguments as POSIX shell words. It is used for the log
// header, the confirmation dialog and the script handed to `sh -c`, so what the
// user reads is exactly what the shell runs.
QString shell_quote(const QString &arg);
QString render_argv(const QStringList &argv);
