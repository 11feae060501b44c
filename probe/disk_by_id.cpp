#include "probe/disk_by_id.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <climits>
#include <unistd.h>

namespace {

// udev's chains are one link long; anything much longer is a loop.
constexpr int MAX_LINKS = 8;

std::optional<QString> link_target(const QString &on_disk)
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(QFile::encodeName(on_disk).constData(), buffer, sizeof buffer);
    if (length <= 0 || length == static_cast<ssize_t>(sizeof buffer))
        return std::nullopt;
    return QFile::decodeName(QByteArray(buffer, static_cast<qsizetype>(length)));
}

} // namespace

std::optional<QString> resolve_device_path(const QString &root, const QString &path)
{
    QString current = QDir::cleanPath(path);
    for (int link = 0; link <= MAX_LINKS; ++link) {
        if (!current.startsWith(QLatin1Char('/')))
            return std::nullopt;
        const QString on_disk = root + current;
        const QFileInfo info(on_disk);
        if (!info.isSymLink())
            return info.exists() ? std::optional<QString>(current) : std::nullopt;
        const std::optional<QString> target = link_target(on_disk);
        if (!target)
            return std::nullopt;
        current = QDir::cleanPath(
            target->startsWith(QLatin1Char('/')) ? *target : QFileInfo(current).path() + QLatin1Char('/') + *target);
    }
    return std::nullopt;
}

bool is_safe_by_id_name(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return std::all_of(name.begin(), name.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
               QStringView(u"._:+@=-").contains(c);
    });
}

std::optional<QString> by_id_path_of(const QString &root, const QString &device)
{
    QStringList names = QDir(root + DISK_BY_ID_DIR).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return a.toUtf8() < b.toUtf8(); });
    for (const QString &name : std::as_const(names)) {
        const QString path = DISK_BY_ID_DIR + QLatin1Char('/') + name;
        if (is_safe_by_id_name(name) && resolve_device_path(root, path) == device)
            return path;
    }
    return std::nullopt;
}
