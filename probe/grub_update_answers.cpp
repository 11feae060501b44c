#include "probe/grub_update_answers.h"

#include <QRegularExpression>

#include "probe/disk_by_id.h"

QStringList multiselect_items(const QString &value)
{
    // Debconf::Question::value_split: a chunk "\," or "\ " is that character
    // of the item, ",<white space>" ends the item.
    static const QRegularExpression separator(QStringLiteral("(\\\\[, ]|,\\s+)"));
    QStringList items;
    QString item;
    qsizetype from = 0;
    QRegularExpressionMatchIterator it = separator.globalMatch(value);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        item += value.mid(from, match.capturedStart() - from);
        from = match.capturedEnd();
        if (match.captured().startsWith(QLatin1Char('\\'))) {
            item += match.captured().at(1);
        } else {
            items.append(item);
            item.clear();
        }
    }
    item += value.mid(from);
    if (!item.isEmpty())
        items.append(item);
    return items;
}

GrubUpdateAnswers grub_update_answers(const DebconfQuestions &questions, const QString &root)
{
    GrubUpdateAnswers answers{questions, {}};
    const auto install = questions.constFind(grub_answers::INSTALL_DEVICES);
    if (install == questions.constEnd() || !install->value)
        return answers;
    for (const QString &device : multiselect_items(*install->value))
        answers.install_devices.append({device, resolve_device_path(root, device)});
    return answers;
}
