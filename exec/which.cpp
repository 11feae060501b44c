#include "exec/which.h"

#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

bool which(const QString &cmd)
{
    if (cmd.isEmpty())
        return false;
    if (cmd.contains(QLatin1Char('/'))) {
        const QFileInfo info(cmd);
        return info.isFile() && ::access(QFile::encodeName(cmd).constData(), X_OK) == 0;
    }
    const QByteArray path = qgetenv("PATH");
    for (const QByteArray &dir : path.split(':')) {
        // An empty PATH element means the current directory, as in the shell.
        const QString candidate = (dir.isEmpty() ? QStringLiteral(".") : QFile::decodeName(dir))
                                  + QLatin1Char('/') + cmd;
        const QFileInfo info(candidate);
        if (info.isFile() && ::access(QFile::encodeName(candidate).constData(), X_OK) == 0)
            return true;
    }
    return false;
}
