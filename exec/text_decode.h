#pragma once

#include <QByteArray>
#include <QString>

// QStringDecoder is not used: Qt 6 takes the locale's encoding to be UTF-8 on
// every Unix system, and a Mint install set up with a legacy codeset is not.
//
// Tool output as log text: decoded in the locale's character encoding (bytes that
// do not decode become U+FFFD, never an error) with CR LF and lone CR made LF.
QString decode_output(const QByteArray &bytes);

// Only the decoding, for files read as text (dropping what does not decode is
// the caller's choice).
QString decode_locale(const QByteArray &bytes);
