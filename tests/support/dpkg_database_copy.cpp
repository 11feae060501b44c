#include "support/dpkg_database_copy.h"

#include <QDir>
#include <QFile>

#include "exec/shell_quote.h"

namespace {

const QString HOST_DATABASE = QStringLiteral("/var/lib/dpkg");

QByteArray read_all(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write_all(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The status file's stanza of `package` ("Package: grub-common" up to the blank line).
QByteArray stanza_of(const QByteArray &status, const QString &package)
{
    const QByteArray head = "Package: " + package.toUtf8() + '\n';
    qsizetype start = status.startsWith(head) ? 0 : status.indexOf("\n\n" + head);
    if (start < 0)
        return {};
    if (start > 0)
        start += 2;
    qsizetype end = status.indexOf("\n\n", start);
    if (end < 0)
        end = status.size();
    return status.mid(start, end - start) + "\n\n";
}

} // namespace

DpkgDatabaseCopy::DpkgDatabaseCopy(const QStringList &packages)
{
    QDir(dir_.path()).mkpath(QStringLiteral("info"));
    QDir(dir_.path()).mkpath(QStringLiteral("updates"));
    const QByteArray status = read_all(HOST_DATABASE + QStringLiteral("/status"));
    QByteArray kept;
    for (const QString &package : packages) {
        const QByteArray stanza = stanza_of(status, package);
        // Multi-arch packages keep their list as "{name}:{arch}.list".
        const QStringList lists =
            QDir(HOST_DATABASE + QStringLiteral("/info"))
                .entryList({package + QStringLiteral(".list"), package + QStringLiteral(":*.list")}, QDir::Files);
        if (stanza.isEmpty() || lists.isEmpty()) {
            complete_ = false;
            continue;
        }
        kept += stanza;
        for (const QString &list : lists) {
            if (!QFile::copy(HOST_DATABASE + QStringLiteral("/info/") + list,
                             dir_.filePath(QStringLiteral("info/") + list)))
                complete_ = false;
        }
    }
    if (!write_all(dir_.filePath(QStringLiteral("status")), kept))
        complete_ = false;
}

bool DpkgDatabaseCopy::remove_files_list(const QString &package)
{
    bool removed = false;
    const QDir info(dir_.filePath(QStringLiteral("info")));
    for (const QString &list :
         info.entryList({package + QStringLiteral(".list"), package + QStringLiteral(":*.list")}, QDir::Files))
        removed = QFile::remove(info.filePath(list)) || removed;
    return removed;
}

QByteArray DpkgDatabaseCopy::wrapper_script() const
{
    // dpkg -S hands the query to dpkg-query, which it finds on PATH.
    return "PATH=/usr/bin:/bin exec /usr/bin/dpkg " +
           shell_quote(QStringLiteral("--admindir=") + dir_.path()).toUtf8() + " \"$@\"\n";
}
