#pragma once

#include <QFont>
#include <QString>
#include <QTextCharFormat>

// The look of each log tag on the log view's base font. "out", "ok" and any
// unknown tag get the plain base format.
QTextCharFormat log_tag_format(const QString &tag, const QFont &base);
