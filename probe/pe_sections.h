#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>

// The section table of a PE image (every EFI program is one), read from the
// bytes at the start of the file. Every offset and size is checked against
// the buffer or the file's size in 64-bit arithmetic, so a damaged, cut-short
// or hostile file is rejected with a reason instead of being read past its end.

// A run of bytes of the file.
struct FileRange {
    quint64 offset = 0;
    quint64 size = 0;
    bool operator==(const FileRange &) const = default;
};

struct PeSection {
    QByteArray name; // ".sbat", without the padding NULs
    FileRange data;  // the section's bytes in the file, no longer than its size in memory
    bool operator==(const PeSection &) const = default;
};

struct PeLayout {
    QList<PeSection> sections;
    // The Authenticode signatures (WIN_CERTIFICATE entries); nullopt when unsigned.
    std::optional<FileRange> certificate_table;
};

struct PeReading {
    std::optional<PeLayout> layout;
    QString error; // why there is no layout
};

// The headers of larger files are not searched for: the section table of a
// real loader lies within its first few kilobytes.
inline constexpr qsizetype PE_HEADER_READ_LIMIT = 64 * 1024;

// `head` is the start of a file of `file_size` bytes (the whole file, or its
// first PE_HEADER_READ_LIMIT bytes). Every section and the certificate table
// must lie within `file_size`.
PeReading read_pe_layout(const QByteArray &head, quint64 file_size);

const PeSection *find_pe_section(const PeLayout &layout, const QByteArray &name);

// The bytes of section `name` of the whole image `image`, nullopt when the
// image is not a valid PE image or has no such section.
std::optional<QByteArray> pe_section_bytes(const QByteArray &image, const QByteArray &name);
