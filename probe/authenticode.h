#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

// The Authenticode digest of a PE image: SHA-256 over the file as signed, that
// is without its checksum field, the certificate table's directory entry and
// the certificate table itself. The firmware's dbx revokes a loader by this
// digest, and its signatures carry the same digest. Written here because no
// library of the project's platform computes it; every offset is checked
// against the file, so a damaged image gives no digest.

// The largest image hashed: a signed GRUB is about 4 MiB.
inline constexpr qint64 AUTHENTICODE_IMAGE_LIMIT = 64 * 1024 * 1024;

std::optional<QByteArray> authenticode_sha256(const QByteArray &image);

// The digest of the file at `path`; nullopt when it cannot be read, is larger
// than AUTHENTICODE_IMAGE_LIMIT or is no PE image.
std::optional<QByteArray> authenticode_sha256_of_file(const QString &path);
