#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

// `findmnt -J -o TARGET,SOURCE,FSTYPE`: the device mounted at `target`
// ("/dev/sda2", a btrfs "[/@]" suffix dropped), or nullopt when none is.
// With x-systemd.automount the target is listed twice, the autofs trigger
// (source "systemd-1") with the real mount over it: the real one is taken.
std::optional<QString> parse_findmnt_source(const QByteArray &json, const QString &target);

// The same listing: every target that is `dir` or lies under it, as
// "<target> (<source>)", in the listing's order.
QStringList parse_mounts_under(const QByteArray &json, const QString &dir);
