#include "exec/which.h"

#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

bool is_executable_file(const QString &path)
{
    return QFileInfo(path).isFile() && ::access(QFile::encodeName(path).constData(), X_OK) == 0;
}

namespace {

// What the C library searches when PATH is not set at all, so that this lookup
// and the one a child is started through can never disagree.
QByteArray search_path()
{
    if (qEnvironmentVariableIsSet("PATH"))
        return qgetenv("PATH");
    const size_t size = ::confstr(_CS_PATH, nullptr, 0);
    if (size == 0)
        return QByteArrayLiteral("/bin:/usr/bin");
    QByteArray path(static_cast<qsizetype>(size), '\0');
    ::confstr(_CS_PATH, path.data(), size);
    path.chop(1);
    return path;
}

} // namespace

QString find_program(const QString &cmd)
{
    if (cmd.isEmpty())
        return {};
    // A path is started as it is; one that is there but not executable is a
    // failure to start ("Permission denied"), not a missing tool.
    if (cmd.contains(QLatin1Char('/')))
        return QFileInfo::exists(cmd) ? cmd : QString();
    for (const QByteArray &dir : search_path().split(':')) {
        // An empty PATH element means the current directory, as in the shell.
        const QString candidate =
            (dir.isEmpty() ? QStringLiteral(".") : QFile::decodeName(dir)) + QLatin1Char('/') + cmd;
        if (is_executable_file(candidate))
            return candidate;
    }
    return {};
}

bool which(const QString &cmd)
{
    const QString program = find_program(cmd);
    return !program.isEmpty() && is_executable_file(program);
}
