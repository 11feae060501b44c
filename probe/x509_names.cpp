#include "probe/x509_names.h"

namespace {

constexpr unsigned char SEQUENCE = 0x30;
constexpr unsigned char SET = 0x31;
constexpr unsigned char OBJECT_IDENTIFIER = 0x06;
constexpr unsigned char EXPLICIT_VERSION = 0xa0;
// 2.5.4.3, id-at-commonName
const QByteArray COMMON_NAME_OID("\x55\x04\x03", 3);

// One DER element inside `bytes`: its tag, where its content starts and how
// long it is, and where the next element starts.
struct Element {
    qsizetype start = 0;
    unsigned char tag = 0;
    qsizetype content = 0;
    qsizetype length = 0;
    qsizetype end = 0;
};

// Single-byte tags and definite lengths of up to four bytes: all that
// certificates use. Anything else, or an element that reaches past `limit`,
// is refused.
std::optional<Element> element_at(const QByteArray &bytes, qsizetype at, qsizetype limit)
{
    if (at < 0 || limit > bytes.size() || limit - at < 2)
        return std::nullopt;
    Element element;
    element.start = at;
    element.tag = static_cast<unsigned char>(bytes.at(at));
    if ((element.tag & 0x1f) == 0x1f)
        return std::nullopt;
    const auto first = static_cast<unsigned char>(bytes.at(at + 1));
    qsizetype pos = at + 2;
    quint64 length = first;
    if (first & 0x80) {
        const int count = first & 0x7f;
        if (count == 0 || count > 4 || limit - pos < count)
            return std::nullopt;
        length = 0;
        for (int i = 0; i < count; ++i)
            length = (length << 8) | static_cast<unsigned char>(bytes.at(pos++));
    }
    if (length > static_cast<quint64>(limit - pos))
        return std::nullopt;
    element.content = pos;
    element.length = static_cast<qsizetype>(length);
    element.end = pos + element.length;
    return element;
}

// The CN of a DER Name: SEQUENCE OF SET OF SEQUENCE { OID, value }.
QString common_name_of(const QByteArray &bytes, const Element &name)
{
    for (qsizetype at = name.content; at < name.end;) {
        const auto rdn = element_at(bytes, at, name.end);
        if (!rdn || rdn->tag != SET)
            return {};
        for (qsizetype inner = rdn->content; inner < rdn->end;) {
            const auto pair = element_at(bytes, inner, rdn->end);
            if (!pair || pair->tag != SEQUENCE)
                return {};
            const auto oid = element_at(bytes, pair->content, pair->end);
            if (!oid || oid->tag != OBJECT_IDENTIFIER)
                return {};
            const auto value = element_at(bytes, oid->end, pair->end);
            if (value && bytes.mid(oid->content, oid->length) == COMMON_NAME_OID)
                return QString::fromUtf8(bytes.mid(value->content, value->length));
            inner = pair->end;
        }
        at = rdn->end;
    }
    return {};
}

} // namespace

std::optional<CertificateSubject> read_certificate_subject(const QByteArray &der)
{
    const auto certificate = element_at(der, 0, der.size());
    if (!certificate || certificate->tag != SEQUENCE)
        return std::nullopt;
    const auto tbs = element_at(der, certificate->content, certificate->end);
    if (!tbs || tbs->tag != SEQUENCE)
        return std::nullopt;
    // version (optional), serialNumber, signature, issuer, validity, subject
    auto field = element_at(der, tbs->content, tbs->end);
    if (field && field->tag == EXPLICIT_VERSION)
        field = element_at(der, field->end, tbs->end);
    for (int skipped = 0; field && skipped < 4; ++skipped)
        field = element_at(der, field->end, tbs->end);
    if (!field || field->tag != SEQUENCE)
        return std::nullopt;
    return CertificateSubject{der.mid(field->start, field->end - field->start), common_name_of(der, *field)};
}
