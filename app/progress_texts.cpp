#include "app/progress_texts.h"

#include <QCoreApplication>

QString step_count_text(int index, int count)
{
    //: Which of a sequence's commands runs now: "2 of 6"
    return QCoreApplication::translate("ProgressTexts", "%1 of %2")
        .arg(QString::number(index + 1), QString::number(count));
}

QString elapsed_text(qint64 seconds)
{
    if (seconds < 60)
        //: How long the running command has run: "running for 12 s"
        return QCoreApplication::translate("ProgressTexts", "running for %1 s").arg(seconds);
    //: How long the running command has run: "running for 4 min 05 s"
    return QCoreApplication::translate("ProgressTexts", "running for %1 min %2 s")
        .arg(QString::number(seconds / 60), QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0')));
}
