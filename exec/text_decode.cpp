#include "exec/text_decode.h"

#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <cstring>

namespace {

bool locale_is_utf8_compatible(const char *codeset)
{
    // The C locale reports ASCII; like most current tools we read it as UTF-8,
    // of which ASCII is a subset, rather than turn every accented file name into
    // replacement characters.
    return std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "ANSI_X3.4-1968") == 0;
}

QString decode_with_iconv(const QByteArray &bytes, const char *codeset)
{
    iconv_t cd = iconv_open("UTF-8", codeset);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return QString::fromUtf8(bytes);

    QByteArray utf8;
    utf8.reserve(bytes.size() * 2);
    char *in = const_cast<char *>(bytes.constData());
    size_t in_left = static_cast<size_t>(bytes.size());
    char buffer[4096];
    while (in_left > 0) {
        char *out = buffer;
        size_t out_left = sizeof buffer;
        const size_t rc = iconv(cd, &in, &in_left, &out, &out_left);
        utf8.append(buffer, static_cast<qsizetype>(out - buffer));
        if (rc != static_cast<size_t>(-1))
            continue;
        if (errno == E2BIG)
            continue;
        // Invalid or truncated input: one replacement character per bad byte.
        utf8.append("\xEF\xBF\xBD");
        ++in;
        --in_left;
    }
    iconv_close(cd);
    return QString::fromUtf8(utf8);
}

} // namespace

QString decode_locale(const QByteArray &bytes)
{
    const char *codeset = nl_langinfo(CODESET);
    if (codeset == nullptr || locale_is_utf8_compatible(codeset))
        return QString::fromUtf8(bytes);
    return decode_with_iconv(bytes, codeset);
}

QString decode_output(const QByteArray &bytes)
{
    QString text = decode_locale(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}
