#include "probe/lsblk_json.h"

#include <QJsonDocument>

QJsonArray lsblk_devices(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object().value(QLatin1String("blockdevices")).toArray();
}

QString lsblk_text(const QJsonObject &device, const char *column)
{
    const QJsonValue value = device.value(QLatin1String(column));
    return value.isString() ? value.toString() : QString();
}

QJsonArray lsblk_children(const QJsonObject &device)
{
    return device.value(QLatin1String("children")).toArray();
}
