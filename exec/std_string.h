#pragma once

#include <string>

#include <QByteArray>
#include <QString>

// QString::toStdString and QByteArray::fromStdString are inline in Qt 6.4's
// headers over functions Qt 6.2 (Mint 21) does not have; these use only what
// both have (scripts/check-qt-symbols).
inline std::string std_string_of(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

inline QByteArray bytes_of(const std::string &text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}
