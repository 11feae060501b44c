#include "app/log_file.h"

#include <QSaveFile>

QString log_file_name(const QDateTime &when)
{
    return QStringLiteral("ostrel-log-%1.txt").arg(when.toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
}

QString save_log_failed_text(const QString &path, const QString &reason)
{
    return QStringLiteral("Could not save the log to %1:\n%2").arg(path, reason);
}

QString write_text_file_atomically(const QString &path, const QString &text)
{
    QSaveFile file(path);
    // Writing straight into the file would leave a partial log behind when
    // the folder allows no temporary file beside it.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString unattended_log_dir(const QString &xdg_state_home, const QString &home)
{
    // A relative XDG_STATE_HOME is invalid and must be ignored, as every desktop does.
    if (xdg_state_home.startsWith(QLatin1Char('/')))
        return xdg_state_home + QStringLiteral("/ostrel");
    return home;
}
