#include "exec/shell_quote.h"

#include <algorithm>

namespace {

bool is_safe_char(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
        return true;
    return QStringView(u"_@%+=:,./-").contains(c);
}

} // namespace

QString shell_quote(const QString &arg)
{
    if (arg.isEmpty())
        return QStringLiteral("''");
    if (std::all_of(arg.begin(), arg.end(), is_safe_char))
        return arg;
    QString quoted = arg;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\"'\"'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString render_argv(const QStringList &argv)
{
    QStringList words;
    words.reserve(argv.size());
    for (const QString &arg : argv)
        words << shell_quote(arg);
    return words.join(QLatin1Char(' '));
}
