#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The pieces of lsblk's JSON output: {"blockdevices": [{"path": "/dev/sda", ...}, ...]}.

QJsonArray lsblk_devices(const QByteArray &json);
// A text column of one device; empty for null (lsblk's missing value) or a missing key.
QString lsblk_text(const QJsonObject &device, const char *column);
// The devices nested under one, when lsblk printed a tree.
QJsonArray lsblk_children(const QJsonObject &device);
