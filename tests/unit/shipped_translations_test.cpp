#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "support/qt_printers.h"

namespace {

// One message of a .ts file: its context, its English, and its translations
// (one per plural form for a text with a count).
struct TsMessage {
    QString context;
    QString source;
    QStringList translations;
};

QList<TsMessage> read_ts(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QList<TsMessage> messages;
    QString context;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message")) {
            messages.append({context, {}, {}});
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source"))
            messages.last().source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && !numerus)
            messages.last().translations.append(xml.readElementText());
        else if (xml.name() == QLatin1String("numerusform"))
            messages.last().translations.append(xml.readElementText());
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList shipped_languages()
{
    QStringList files = QDir(QStringLiteral(OSTREL_SOURCE_DIR "/translations"))
                            .entryList({QStringLiteral("ostrel_*.ts")}, QDir::Files, QDir::Name);
    return files;
}

// "%2 of %1, %1" -> {"%1", "%1", "%2"}
QStringList place_holders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?[0-9]{1,2}|%n"));
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found << QString(match.captured()).remove(QLatin1Char('L'));
    found.sort();
    return found;
}

// Every translation puts in what its English puts in, each place-holder as
// often (a lost %2 would leave a device or a command out of the sentence, or
// let .arg() put the next argument in its place), and keeps its line breaks,
// the layout of the confirmations and of the log.
TEST(ShippedTranslations, KeepEveryPlaceHolderAndLineBreakOfTheirEnglish)
{
    ASSERT_FALSE(shipped_languages().isEmpty());
    for (const QString &file : shipped_languages()) {
        for (const TsMessage &message : read_ts(QStringLiteral(OSTREL_SOURCE_DIR "/translations/") + file)) {
            for (const QString &form : message.translations) {
                const std::string where =
                    (file + QLatin1Char(' ') + message.context + QStringLiteral(": ") + message.source.left(60))
                        .toStdString();
                QStringList expected = place_holders(message.source);
                QStringList got = place_holders(form);
                // A plural form may say "one" for its single count instead of %n.
                if (!expected.contains(QStringLiteral("%n")))
                    got.removeAll(QStringLiteral("%n"));
                else if (!got.contains(QStringLiteral("%n")))
                    expected.removeAll(QStringLiteral("%n"));
                EXPECT_EQ(got, expected) << where;
                EXPECT_EQ(form.count(QLatin1Char('\n')), message.source.count(QLatin1Char('\n'))) << where;
            }
        }
    }
}

// Diagnose adds its BitLocker caution after every line that advises
// button 6, found by that advice's words: each language's advice lines must
// hold its own "→ press 6" as it stands.
TEST(ShippedTranslations, KeepTheBootOrderAdviceTheBitLockerCautionFollows)
{
    for (const QString &file : shipped_languages()) {
        const QList<TsMessage> messages = read_ts(QStringLiteral(OSTREL_SOURCE_DIR "/translations/") + file);
        QString advice;
        for (const TsMessage &message : messages) {
            if (message.context == QLatin1String("BootEntryFindings") && message.source == QStringLiteral("→ press 6"))
                advice = message.translations.value(0);
        }
        ASSERT_FALSE(advice.isEmpty()) << file.toStdString();
        int advising = 0;
        for (const TsMessage &message : messages) {
            if (message.context != QLatin1String("BootEntryFindings") ||
                message.source == QStringLiteral("→ press 6") || !message.source.contains(QStringLiteral("→ press 6")))
                continue;
            ++advising;
            for (const QString &form : message.translations)
                EXPECT_TRUE(form.contains(advice)) << file.toStdString() << ": " << form.toStdString();
        }
        EXPECT_GT(advising, 0) << file.toStdString();
    }
}

} // namespace
