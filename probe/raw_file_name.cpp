#include "probe/raw_file_name.h"

#include <QFile>

namespace {

// The length of the UTF-8 sequence that `lead` starts; 0 for a byte that
// cannot start one.
qsizetype utf8_sequence_length(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The character that starts at `at`, or an empty string when the bytes there
// are not one valid UTF-8 character: Qt's decoder turns overlong forms,
// surrogates and stray bytes into replacement characters, which do not encode
// back to the same bytes.
QString utf8_character_at(const QByteArray &raw, qsizetype at)
{
    const qsizetype length = utf8_sequence_length(static_cast<unsigned char>(raw[at]));
    if (length == 0 || at + length > raw.size())
        return {};
    const QByteArray bytes = raw.mid(at, length);
    const QString decoded = QString::fromUtf8(bytes);
    return decoded.toUtf8() == bytes ? decoded : QString();
}

bool shown_escaped(const QString &character)
{
    const char16_t first = character.front().unicode();
    return first < 0x20 || first == 0x7F || first == u'\\';
}

QString escaped_byte(char byte)
{
    return QStringLiteral("\\x%1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0'));
}

} // namespace

bool name_survives_as_text(const QByteArray &raw)
{
    return QFile::encodeName(QFile::decodeName(raw)) == raw;
}

QString readable_name(const QByteArray &raw)
{
    QString shown;
    qsizetype at = 0;
    while (at < raw.size()) {
        const QString character = utf8_character_at(raw, at);
        if (character.isEmpty() || shown_escaped(character)) {
            shown += escaped_byte(raw[at]);
            ++at;
        } else {
            shown += character;
            at += character.toUtf8().size();
        }
    }
    return shown;
}
