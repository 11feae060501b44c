#include "guards/guard_verdict.h"

#include <QStringList>

QString with_guard_notes(const QString &explanation, std::initializer_list<GuardVerdict> verdicts)
{
    QStringList paragraphs{explanation};
    for (const GuardVerdict &verdict : verdicts) {
        if (!verdict.note.isEmpty())
            paragraphs.append(verdict.note);
    }
    return paragraphs.join(QStringLiteral("\n\n"));
}
