#include "probe/efi_signature_list.h"

namespace {

constexpr qsizetype ATTRIBUTE_BYTES = 4;
constexpr qsizetype LIST_HEADER_SIZE = 28; // type GUID, list size, header size, entry size
constexpr qsizetype OWNER_GUID_SIZE = 16;
// EFI_CERT_X509_GUID a5c059a1-94e4-4aa7-87b5-ab155c2bf072, as stored (little-endian fields first)
const QByteArray X509_TYPE("\xa1\x59\xc0\xa5\xe4\x94\xa7\x4a\x87\xb5\xab\x15\x5c\x2b\xf0\x72", 16);
// EFI_CERT_SHA256_GUID c1c41626-504c-4092-aca9-41f936934328, as stored
const QByteArray SHA256_TYPE("\x26\x16\xc4\xc1\x4c\x50\x92\x40\xac\xa9\x41\xf9\x36\x93\x43\x28", 16);
constexpr quint64 SHA256_SIZE = 32;

quint64 u32_at(const QByteArray &bytes, qsizetype at)
{
    quint64 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

} // namespace

std::optional<SignatureDatabase> parse_signature_database(const QByteArray &variable)
{
    if (variable.size() < ATTRIBUTE_BYTES)
        return std::nullopt;
    SignatureDatabase database;
    const auto end = static_cast<quint64>(variable.size());
    for (quint64 at = ATTRIBUTE_BYTES; at < end;) {
        if (end - at < LIST_HEADER_SIZE)
            return std::nullopt;
        const auto pos = static_cast<qsizetype>(at);
        const quint64 list_size = u32_at(variable, pos + 16);
        const quint64 header_size = u32_at(variable, pos + 20);
        const quint64 entry_size = u32_at(variable, pos + 24);
        if (list_size > end - at || list_size < LIST_HEADER_SIZE + header_size || entry_size <= OWNER_GUID_SIZE)
            return std::nullopt;
        const quint64 entries_size = list_size - LIST_HEADER_SIZE - header_size;
        if (entries_size % entry_size != 0)
            return std::nullopt;
        const bool x509 = variable.mid(pos, 16) == X509_TYPE;
        const bool sha256 = variable.mid(pos, 16) == SHA256_TYPE && entry_size == OWNER_GUID_SIZE + SHA256_SIZE;
        for (quint64 entry = at + LIST_HEADER_SIZE + header_size; entry < at + list_size; entry += entry_size) {
            const QByteArray data = variable.mid(static_cast<qsizetype>(entry + OWNER_GUID_SIZE),
                                                 static_cast<qsizetype>(entry_size - OWNER_GUID_SIZE));
            if (x509) {
                database.certificates.append(data);
            } else if (sha256) {
                database.sha256_hashes.append(data);
            } else {
                ++database.other_entries;
            }
        }
        at += list_size;
    }
    return database;
}
