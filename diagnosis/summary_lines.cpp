#include "diagnosis/summary_lines.h"

#include <QCoreApplication>

namespace finding {

LogLine ok(const QString &text)
{
    return {text + QLatin1Char('\n'), QStringLiteral("ok")};
}

LogLine warn(const QString &text)
{
    return {text + QLatin1Char('\n'), QStringLiteral("warn")};
}

LogLine err(const QString &text)
{
    return {text + QLatin1Char('\n'), QStringLiteral("err")};
}

} // namespace finding

QString short_name(const QString &path)
{
    return path.startsWith(QLatin1String("/dev/")) ? path.mid(5) : path;
}

QStringList short_names(const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names.append(short_name(path));
    return names;
}

QString press_4_from_outside()
{
    //: Follows "→ press 4" in an advice, before the rest of its sentence.
    return QCoreApplication::translate("SummaryLines", ", which from here repairs the internal Mint through a chroot");
}
