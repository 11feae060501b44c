#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>

#include "probe/sbat.h"

// What a shim or GRUB file says of itself: its SBAT generations and its
// signatures. Only its headers and those two parts are read, each bounded,
// so a multi-megabyte GRUB on a slow USB drive costs a few kilobytes.
struct BootLoaderFile {
    std::optional<QString> unreadable; // why it could not be read or is not a loader
    // nullopt (with no `unreadable`): the file has no .sbat section.
    std::optional<QList<SbatEntry>> sbat;
    QByteArray signatures; // the Authenticode certificate table, empty when unsigned
};

// The largest .sbat section and certificate table read; real ones are a few
// hundred bytes and some tens of kilobytes.
inline constexpr quint64 SBAT_SECTION_LIMIT = 64 * 1024;
inline constexpr quint64 SIGNATURES_LIMIT = 1024 * 1024;

BootLoaderFile read_boot_loader_file(const QString &path);
