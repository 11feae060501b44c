#pragma once

#include <QByteArray>
#include <QString>

// Tool output as log text: decoded in the locale's character encoding (bytes that
// do not decode become U+FFFD, never an error) with CR LF and lone CR made LF.
QString decode_output(const QByteArray &bytes);

// Only the decoding, for files read as text (dropping what does not decode is
// the caller's choice).
QString decode_locale(const QByteArray &bytes);
