#include "support/lsblk_listing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "probe/block_device_list.h"
#include "support/fixture_file.h"

namespace {

QJsonValue text_or_null(const QString &text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QString tree_prefix_stripped(const QString &name_column, int &depth)
{
    qsizetype start = 0;
    while (start < name_column.size() && !name_column.at(start).isLetterOrNumber())
        ++start;
    depth = static_cast<int>(start / 2);
    return name_column.mid(start).trimmed();
}

} // namespace

QByteArray lsblk_f_as_json(const QByteArray &listing)
{
    const QStringList lines = QString::fromUtf8(listing).split(QLatin1Char('\n'));
    const QString header = lines.value(0);
    const qsizetype fstype_at = header.indexOf(QLatin1String("FSTYPE"));
    const qsizetype fsver_at = header.indexOf(QLatin1String("FSVER"));
    QJsonArray rows;
    QStringList parents; // the path of the last device seen at each depth
    for (qsizetype i = 1; i < lines.size(); ++i) {
        int depth = 0;
        const QString name = tree_prefix_stripped(lines.at(i).left(fstype_at), depth);
        if (name.isEmpty())
            continue; // a further mount point of the device above
        const QString path = (depth >= 2 ? QStringLiteral("/dev/mapper/") : QStringLiteral("/dev/")) + name;
        const QString fstype = lines.at(i).mid(fstype_at, fsver_at - fstype_at).trimmed();
        parents = parents.mid(0, depth);
        const QString parent = parents.value(depth - 1);
        const char *type = depth == 0 ? "disk" : depth == 1 ? "part" : "crypt";
        rows.append(QJsonObject{{"path", path},
                                {"pkname", text_or_null(parent.section(QLatin1Char('/'), -1))},
                                {"type", type},
                                {"tran", QJsonValue(QJsonValue::Null)},
                                {"fstype", text_or_null(fstype)},
                                {"uuid", QJsonValue(QJsonValue::Null)},
                                {"partuuid", QJsonValue(QJsonValue::Null)},
                                {"parttype", QJsonValue(QJsonValue::Null)},
                                {"fsavail", QJsonValue(QJsonValue::Null)},
                                {"mountpoint", QJsonValue(QJsonValue::Null)}});
        parents.append(path);
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("blockdevices"), rows}}).toJson();
}

void answer_block_devices(ScenarioMachine &m, const QByteArray &json)
{
    m.answer(QStringLiteral("lsblk"), BLOCK_DEVICE_COLUMNS_ARGV.mid(1), json);
}

void answer_disks_without_bitlocker(ScenarioMachine &m)
{
    answer_block_devices(m, lsblk_f_as_json(tool_output_fixture(QStringLiteral("bitlocker/plain_ntfs_nvme.txt"))));
}

void answer_disks_with_bitlocker(ScenarioMachine &m)
{
    answer_block_devices(m, lsblk_f_as_json(tool_output_fixture(QStringLiteral("bitlocker/bitlocker_nvme_asus.txt"))));
}
