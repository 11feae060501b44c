#include "app/progress_texts.h"

QString step_count_text(int index, int count)
{
    return QStringLiteral("%1 of %2").arg(index + 1).arg(count);
}

QString elapsed_text(qint64 seconds)
{
    if (seconds < 60)
        return QStringLiteral("running for %1 s").arg(seconds);
    return QStringLiteral("running for %1 min %2 s").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
