#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QStringList>

// The whole mount table as a tree, in the shape the readings below take.
inline const QStringList MOUNT_TREE_ARGV{QStringLiteral("findmnt"), QStringLiteral("-J"), QStringLiteral("-o"),
                                         QStringLiteral("TARGET,SOURCE,FSTYPE")};

// `findmnt -J -o TARGET,SOURCE,FSTYPE`: the device mounted at `target`
// ("/dev/sda2", a btrfs "[/@]" suffix dropped), or nullopt when none is.
// With x-systemd.automount the target is listed twice, the autofs trigger
// (source "systemd-1") with the real mount over it: the real one is taken.
std::optional<QString> parse_findmnt_source(const QByteArray &json, const QString &target);

// The same listing: every target that is `dir` or lies under it, as
// "<target> (<source>)", in the listing's order.
QStringList parse_mounts_under(const QByteArray &json, const QString &dir);
