#include "app/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

QString errno_reason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// What is at `name` now: nothing, or a regular file, may be replaced.
QString refusal_of_existing(int dir_fd, const QByteArray &name)
{
    struct stat info {};
    if (::fstatat(dir_fd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? QString() : errno_reason();
    if (S_ISLNK(info.st_mode))
        //: %1 is a file's name
        return QCoreApplication::translate("LogFile",
                                           "%1 is a symbolic link; Ostrel does not write through one. Choose another "
                                           "name.")
            .arg(QFile::decodeName(name));
    if (!S_ISREG(info.st_mode))
        //: %1 is a file's name
        return QCoreApplication::translate("LogFile", "%1 is not a regular file. Choose another name.")
            .arg(QFile::decodeName(name));
    return {};
}

// A new file beside `name`, created by this call alone (O_EXCL), never
// through a link; -1 with errno set when none could be made.
int create_temporary(int dir_fd, const QByteArray &name, QByteArray &temp_name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp_name = '.' + name + ".tmp-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd =
            ::openat(dir_fd, temp_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

QString write_all(int fd, const QByteArray &bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno_reason();
        written += n;
    }
    return ::fsync(fd) == 0 ? QString() : errno_reason();
}

} // namespace

QString save_log_action_text()
{
    return QCoreApplication::translate("LogFile", "Save log…");
}

QString save_log_dialog_title()
{
    return QCoreApplication::translate("LogFile", "Save log");
}

QString save_log_filter()
{
    // The patterns are the dialog's own syntax; only the names of the file types are words.
    return QCoreApplication::translate("LogFile", "Text files") + QStringLiteral(" (*.txt);;") +
           QCoreApplication::translate("LogFile", "All files") + QStringLiteral(" (*)");
}

QString log_file_name(const QDateTime &when)
{
    return QStringLiteral("ostrel-log-%1.txt").arg(when.toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
}

QString save_log_failed_text(const QString &path, const QString &reason)
{
    //: %1 is a file, %2 why it could not be written
    return QCoreApplication::translate("LogFile", "Could not save the log to %1:\n%2").arg(path, reason);
}

// QSaveFile resolves a symbolic link at the path and replaces the link's
// target, so a link planted where others can write (/tmp, or the home folder
// that `sudo -E` keeps) would have a root Ostrel replace any file. The folder
// is opened once, the text written to a new file in it, and renamed into place
// by name: rename replaces a directory entry and never follows a link.
QString write_text_file_atomically(const QString &path, const QString &text)
{
    const QFileInfo info(path);
    const QByteArray dir = QFile::encodeName(info.path());
    const QByteArray name = QFile::encodeName(info.fileName());
    if (name.isEmpty())
        return QCoreApplication::translate("LogFile", "no file name was given");
    const int dir_fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd < 0)
        return errno_reason();
    const QString refusal = refusal_of_existing(dir_fd, name);
    if (!refusal.isEmpty()) {
        ::close(dir_fd);
        return refusal;
    }
    QByteArray temp_name;
    const int fd = create_temporary(dir_fd, name, temp_name);
    if (fd < 0) {
        const QString reason = errno_reason();
        ::close(dir_fd);
        return reason;
    }
    QString reason = write_all(fd, text.toUtf8());
    if (::close(fd) != 0 && reason.isEmpty())
        reason = errno_reason();
    // Checked again just before the rename: a link planted meanwhile is told,
    // though the rename would only have replaced the link itself.
    if (reason.isEmpty())
        reason = refusal_of_existing(dir_fd, name);
    if (reason.isEmpty() && ::renameat(dir_fd, temp_name.constData(), dir_fd, name.constData()) != 0)
        reason = errno_reason();
    if (!reason.isEmpty())
        ::unlinkat(dir_fd, temp_name.constData(), 0);
    ::close(dir_fd);
    return reason;
}

QString unattended_log_dir(const QString &xdg_state_home, const QString &home)
{
    // A relative XDG_STATE_HOME is invalid and must be ignored, as every desktop does.
    if (xdg_state_home.startsWith(QLatin1Char('/')))
        return xdg_state_home + QStringLiteral("/ostrel");
    return home;
}
