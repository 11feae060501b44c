#include "probe/findmnt_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Walks the whole tree: what is mounted last over a target (deepest in the
// tree) is what a path under it reaches.
void find_mounts_at(const QJsonArray &nodes, const QString &target, std::optional<QString> &found)
{
    // By index: range-for over a QJsonArray calls QJsonValueConstRef::concrete
    // in Qt 6.4's headers, which Qt 6.2 (Mint 21) does not have.
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        const QJsonValue node = nodes.at(i);
        const QJsonObject object = node.toObject();
        if (object.value(QLatin1String("target")).toString() == target &&
            object.value(QLatin1String("fstype")).toString() != QLatin1String("autofs")) {
            QString source = object.value(QLatin1String("source")).toString();
            // A btrfs subvolume shows as "/dev/sda2[/@]".
            const qsizetype bracket = source.indexOf(QLatin1Char('['));
            if (bracket > 0)
                source.truncate(bracket);
            found = source;
        }
        find_mounts_at(object.value(QLatin1String("children")).toArray(), target, found);
    }
}

void find_mounts_under(const QJsonArray &nodes, const QString &dir, QStringList &found)
{
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        const QJsonObject object = nodes.at(i).toObject();
        const QString target = object.value(QLatin1String("target")).toString();
        if (target == dir || target.startsWith(dir + QLatin1Char('/')))
            found << target + QStringLiteral(" (") + object.value(QLatin1String("source")).toString() +
                         QLatin1Char(')');
        find_mounts_under(object.value(QLatin1String("children")).toArray(), dir, found);
    }
}

QJsonArray file_systems(const QByteArray &json)
{
    // {"filesystems": [{"target": "/", "source": "/dev/sda2", "fstype": "ext4", "children": [...]}]}
    return QJsonDocument::fromJson(json).object().value(QLatin1String("filesystems")).toArray();
}

} // namespace

std::optional<QString> parse_findmnt_source(const QByteArray &json, const QString &target)
{
    std::optional<QString> found;
    find_mounts_at(file_systems(json), target, found);
    return found;
}

QStringList parse_mounts_under(const QByteArray &json, const QString &dir)
{
    QStringList found;
    find_mounts_under(file_systems(json), dir, found);
    return found;
}
