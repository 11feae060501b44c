#pragma once

#include <QByteArray>
#include <QString>

// A file name is bytes. Command vectors carry text, so a name that does not
// come back byte for byte from its text form cannot be named in a command:
// moving "what it decoded to" would miss it or hit another file.

// True when the name decodes to text that encodes back to exactly these bytes.
bool name_survives_as_text(const QByteArray &raw);

// The name as a person can read it: valid UTF-8 characters as they are, every
// other byte, control characters and the backslash as \xNN ("bad\xff").
QString readable_name(const QByteArray &raw);
