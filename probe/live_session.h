#pragma once

#include <QString>
#include <QStringList>

#include "probe/device_ancestry.h"

// A live session (Mint's live USB, Debian Live) runs from a root put together
// in memory: an overlay over the medium's squashfs. No GRUB belongs to it; the
// internal Mint is repaired from there as from the USB Mint.

inline const QStringList ROOT_FILE_SYSTEM_TYPE_ARGV{QStringLiteral("findmnt"), QStringLiteral("-n"),
                                                    QStringLiteral("-o"), QStringLiteral("FSTYPE"),
                                                    QStringLiteral("/")};

// `fstype` is what findmnt prints for "/".
bool is_live_root(const QString &fstype);

// Whether "/" is a live session's. Its overlay lies on no disk, so findmnt is
// asked only when the transport of what "/" lies on is unknown ("?"); false
// when findmnt is missing or fails. A query that times out throws QueryTimedOut.
bool probe_live_session(const QString &root_transport);
