#include "probe/block_device_list.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

// lsblk prints a column as a string, a number (sizes under -b) or null.
QString json_text(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toInteger());
    return {};
}

// Reads lsblk's list, flat (each line naming its parent in PKNAME) or as a
// tree ("children"); `parent` is the path of the enclosing node in a tree.
void read_lsblk_nodes(const QJsonArray &nodes, const QString &parent, QList<BlockDevice> &out, QStringList &parents,
                      QStringList &tran)
{
    // By index: range-for over a QJsonArray calls QJsonValueConstRef::concrete
    // in Qt 6.4's headers, which Qt 6.2 (Mint 21) does not have.
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        const QJsonValue node = nodes.at(i);
        const QJsonObject object = node.toObject();
        BlockDevice device;
        device.path = json_text(object, "path");
        device.type = json_text(object, "type");
        device.fstype = json_text(object, "fstype");
        device.partuuid = json_text(object, "partuuid").toLower();
        device.parttype = json_text(object, "parttype").toLower();
        const QJsonValue avail = object.value(QLatin1String("fsavail"));
        if (avail.isDouble())
            device.fsavail = avail.toInteger();
        else if (avail.isString() && !avail.toString().isEmpty())
            device.fsavail = avail.toString().toLongLong();
        device.mountpoint = json_text(object, "mountpoint");
        const QString pkname = json_text(object, "pkname");
        QString parent_path = parent;
        if (parent_path.isEmpty() && !pkname.isEmpty())
            parent_path = pkname.startsWith(QLatin1Char('/')) ? pkname : QStringLiteral("/dev/") + pkname;
        out.append(device);
        parents.append(parent_path);
        tran.append(json_text(object, "tran"));
        read_lsblk_nodes(object.value(QLatin1String("children")).toArray(), device.path, out, parents, tran);
    }
}

} // namespace

QList<BlockDevice> parse_lsblk_json(const QByteArray &json)
{
    // {"blockdevices": [{"path": "/dev/sda", "tran": "sata", ..., "children": [{"path": "/dev/sda1", ...}]}]}
    // Flat:  {"blockdevices": [{"path": "/dev/sda1", "pkname": "sda", "type": "part", "tran": null, ...}, ...]}
    QList<BlockDevice> devices;
    QStringList parents;
    QStringList tran;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    read_lsblk_nodes(document.object().value(QLatin1String("blockdevices")).toArray(), {}, devices, parents, tran);
    // PKNAME names one level up only (an LVM volume's parent is a partition),
    // so the disk is found by walking up; TRAN is set on the disk's line alone.
    for (qsizetype i = 0; i < devices.size(); ++i) {
        qsizetype top = i;
        for (int depth = 0; depth < 16 && !parents.at(top).isEmpty(); ++depth) {
            qsizetype up = -1;
            for (qsizetype j = 0; j < devices.size(); ++j)
                if (devices.at(j).path == parents.at(top))
                    up = j;
            if (up < 0)
                break;
            top = up;
        }
        devices[i].disk = devices.at(top).path;
        devices[i].transport = tran.at(top);
    }
    return devices;
}

const BlockDevice *device_by_path(const QList<BlockDevice> &devices, const std::optional<QString> &path)
{
    if (!path)
        return nullptr;
    for (const BlockDevice &device : devices)
        if (device.path == *path)
            return &device;
    return nullptr;
}

const BlockDevice *device_by_partuuid(const QList<BlockDevice> &devices, const QString &partuuid)
{
    for (const BlockDevice &device : devices)
        if (!device.partuuid.isEmpty() && device.partuuid == partuuid)
            return &device;
    return nullptr;
}

bool on_usb(const BlockDevice &device)
{
    return device.transport == QLatin1String("usb");
}

bool is_esp_partition(const BlockDevice &device)
{
    return device.parttype == QLatin1String("c12a7328-f81f-11d2-ba4b-00a0c93ec93b") ||
           device.parttype == QLatin1String("0xef");
}
