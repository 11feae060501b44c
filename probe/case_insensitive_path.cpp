#include "probe/case_insensitive_path.h"

#include <QDir>
#include <QRegularExpression>

std::optional<QFileInfo> find_ignoring_case(const QString &base, const QString &relative)
{
    QString dir = base;
    const QStringList parts = relative.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QString match;
        for (const QString &name : names) {
            if (name.compare(parts.at(i), Qt::CaseInsensitive) == 0) {
                match = name;
                break;
            }
        }
        if (match.isEmpty())
            return std::nullopt;
        dir += QLatin1Char('/') + match;
    }
    QFileInfo info(dir);
    if (!info.exists())
        return std::nullopt;
    return info;
}
