#include "probe/authenticode.h"

#include <algorithm>
#include <vector>

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>

namespace {

constexpr quint64 PE32_MAGIC = 0x10b;
constexpr quint64 PE32_PLUS_MAGIC = 0x20b;
constexpr quint64 SECURITY_DIRECTORY = 4;

quint64 little_endian(const QByteArray &bytes, quint64 at, int size)
{
    quint64 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(static_cast<qsizetype>(at) + i));
    return value;
}

struct RawSection {
    quint64 offset;
    quint64 size;
};

} // namespace

std::optional<QByteArray> authenticode_sha256(const QByteArray &image)
{
    const auto size = static_cast<quint64>(image.size());
    const auto fits = [size](quint64 at, quint64 length) { return at <= size && length <= size - at; };
    if (!fits(0, 0x40) || image.left(2) != "MZ")
        return std::nullopt;
    const quint64 pe = little_endian(image, 0x3c, 4);
    if (!fits(pe, 24) || image.mid(static_cast<qsizetype>(pe), 4) != QByteArray("PE\0\0", 4))
        return std::nullopt;
    const quint64 sections = little_endian(image, pe + 6, 2);
    const quint64 optional_size = little_endian(image, pe + 20, 2);
    const quint64 optional = pe + 24;
    if (!fits(optional, optional_size) || optional_size < 2)
        return std::nullopt;
    const quint64 magic = little_endian(image, optional, 2);
    if (magic != PE32_MAGIC && magic != PE32_PLUS_MAGIC)
        return std::nullopt;
    const quint64 checksum = optional + 64;
    const quint64 directories = optional + (magic == PE32_PLUS_MAGIC ? 112 : 96);
    const quint64 count_at = directories - 4;
    if (!fits(count_at, 4) || little_endian(image, count_at, 4) <= SECURITY_DIRECTORY)
        return std::nullopt;
    const quint64 security = directories + SECURITY_DIRECTORY * 8;
    if (security + 8 > optional + optional_size || !fits(security, 8))
        return std::nullopt;
    const quint64 headers_size = little_endian(image, optional + 60, 4);
    const quint64 table_offset = little_endian(image, security, 4);
    const quint64 table_size = little_endian(image, security + 4, 4);
    if (!fits(0, headers_size) || headers_size < security + 8 || (table_size > 0 && !fits(table_offset, table_size)))
        return std::nullopt;

    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Through a QIODevice: the byte-view overload is newer than Qt 6.2 (Mint 21),
    // and the pointer-and-length one is deprecated in later Qts.
    const auto add = [&image, &hash](quint64 from, quint64 to) {
        QBuffer range;
        range.setData(QByteArray::fromRawData(image.constData() + from, static_cast<qsizetype>(to - from)));
        range.open(QIODevice::ReadOnly);
        hash.addData(&range);
    };
    add(0, checksum);
    add(checksum + 4, security);
    add(security + 8, headers_size);

    const quint64 table_at = optional + optional_size;
    if (!fits(table_at, sections * 40))
        return std::nullopt;
    std::vector<RawSection> raw;
    for (quint64 i = 0; i < sections; ++i) {
        const quint64 header = table_at + i * 40;
        const RawSection section{little_endian(image, header + 20, 4), little_endian(image, header + 16, 4)};
        if (section.size == 0)
            continue;
        if (!fits(section.offset, section.size))
            return std::nullopt;
        raw.push_back(section);
    }
    std::sort(raw.begin(), raw.end(), [](const RawSection &a, const RawSection &b) { return a.offset < b.offset; });
    quint64 hashed = headers_size;
    for (const RawSection &section : raw) {
        add(section.offset, section.offset + section.size);
        hashed += section.size;
    }
    // Whatever follows the sections, but for the certificate table at the end.
    const quint64 end = table_size > 0 ? table_offset : size;
    if (hashed < end)
        add(hashed, end);
    return hash.result();
}

std::optional<QByteArray> authenticode_sha256_of_file(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > AUTHENTICODE_IMAGE_LIMIT)
        return std::nullopt;
    const QByteArray image = file.readAll();
    if (image.size() != file.size())
        return std::nullopt;
    return authenticode_sha256(image);
}
