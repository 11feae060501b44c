#include "probe/debconf_config.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

struct Field {
    QString key; // lower case, as debconf compares it
    std::optional<QString> value;
};

// "Key: value": the first colon and at most one white-space character after
// it part key from value, as debconf's split(/:\s?/, $line, 2) does.
Field field_of(const QString &line)
{
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {line.toLower(), std::nullopt};
    qsizetype start = colon + 1;
    if (start < line.size() && line.at(start).isSpace())
        ++start;
    return {line.left(colon).toLower(), line.mid(start)};
}

QString unescaped(QString value)
{
    return value.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

} // namespace

DebconfQuestions parse_debconf_config(const QByteArray &text)
{
    DebconfQuestions questions;
    std::optional<QString> name;
    DebconfQuestion question;
    bool in_variables = false;
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.isEmpty()) {
            if (name)
                questions.insert(*name, question);
            name.reset();
            question = {};
            in_variables = false;
            continue;
        }
        // The indented "name = value" lines under "Variables:" are no fields.
        if (in_variables && line.at(0).isSpace())
            continue;
        in_variables = false;
        const Field field = field_of(line);
        if (field.key == QLatin1String("name") && field.value)
            name = *field.value;
        else if (field.key == QLatin1String("value") && field.value)
            question.value = unescaped(*field.value);
        else if (field.key == QLatin1String("variables"))
            in_variables = true;
    }
    if (name)
        questions.insert(*name, question);
    return questions;
}

DebconfConfigRead read_debconf_config(const QString &root)
{
    const QString path = root + DEBCONF_CONFIG_PATH;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const QFileInfo info(path);
        return {std::nullopt, DEBCONF_CONFIG_PATH + QStringLiteral(": ") + file.errorString(),
                info.exists() && !info.isReadable()};
    }
    const QByteArray text = file.read(DEBCONF_CONFIG_MAX_BYTES + 1);
    if (file.error() != QFileDevice::NoError)
        return {std::nullopt, DEBCONF_CONFIG_PATH + QStringLiteral(": ") + file.errorString()};
    if (text.size() > DEBCONF_CONFIG_MAX_BYTES)
        return {std::nullopt,
                //: %1 is a file, %2 a number of MiB
                QCoreApplication::translate("DebconfConfig", "%1 is larger than %2 MiB")
                    .arg(DEBCONF_CONFIG_PATH, QString::number(DEBCONF_CONFIG_MAX_BYTES / (1024 * 1024)))};
    return {parse_debconf_config(text), std::nullopt};
}
