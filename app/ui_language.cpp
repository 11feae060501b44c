#include "app/ui_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Owned by the application, so that it outlives every text it translates.
// The name's fallbacks run from the most specific: ostrel_de_AT, ostrel_de.
const QTranslator *install(const QString &file_stem, const QString &dir)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file_stem, dir, QStringLiteral("_")) && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

bool is_english(const QString &language)
{
    return language == QLatin1String("en") || language.startsWith(QLatin1String("en_"));
}

} // namespace

QStringList translation_dirs(const QString &program_dir)
{
    return {QDir(program_dir).filePath(QStringLiteral("translations")), QStringLiteral(OSTREL_TRANSLATIONS_DIR)};
}

// The user's languages in their order of preference (LANGUAGE=fr:de, then
// LC_ALL, LC_MESSAGES, LANG): the first one Ostrel speaks wins, and English,
// the language of the sources, needs no file, so "en_GB:de" stays English.
QString install_ui_translations(const QLocale &locale, const QStringList &dirs)
{
    for (QString language : locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (is_english(language))
            return {};
        for (const QString &dir : dirs) {
            if (const QTranslator *ours = install(QStringLiteral("ostrel_") + language, dir)) {
                install(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
                return ours->language();
            }
        }
    }
    return {};
}
