#pragma once

#include <QString>
#include <QStringList>

// A live session (Mint's live USB, Debian Live) runs from a root put together
// in memory: an overlay over the medium's squashfs. No GRUB belongs to it; the
// internal Mint is repaired from there as from the USB Mint.

inline const QStringList ROOT_FILE_SYSTEM_TYPE_ARGV{QStringLiteral("findmnt"), QStringLiteral("-n"),
                                                    QStringLiteral("-o"), QStringLiteral("FSTYPE"),
                                                    QStringLiteral("/")};

// `fstype` is what findmnt prints for "/".
bool is_live_root(const QString &fstype);
