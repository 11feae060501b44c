#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTranslator>

#include "app/ui_language.h"
#include "guards/nvram_guard.h"
#include "support/captured_state.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

// The program's translation installed as main() installs it for a user of
// `locale`, and taken off again after the test.
class UiLanguage {
public:
    explicit UiLanguage(const QLocale &locale)
        : language_(install_ui_translations(locale, {QStringLiteral(OSTREL_QM_DIR)}))
    {
    }
    ~UiLanguage()
    {
        for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    UiLanguage(const UiLanguage &) = delete;
    UiLanguage &operator=(const UiLanguage &) = delete;
    const QString &language() const { return language_; }

private:
    QString language_;
};

// What a user of each shipped language sees: the window's title and buttons,
// a confirmation with its buttons, and a sentence with a count in both of its
// forms, as translations/ostrel_<language>.ts words them.
struct Translated {
    const char *locale;
    const char *language; // what install_ui_translations says it installed
    const char *title;    // "%1" is the version
    const char *diagnose_button;
    const char *rebuild_button;
    const char *rebuild_title;
    const char *this_will_run;
    const char *proceed;
    const char *yes;
    const char *no;
    const char *one_crash_dump;    // 1 dump of 12.0 KiB
    const char *three_crash_dumps; // 3 dumps of 48.0 KiB
};

void PrintTo(const Translated &translated, std::ostream *out)
{
    *out << translated.locale;
}

class TranslatedWindow : public ::testing::TestWithParam<Translated> {};

TEST_P(TranslatedWindow, ShowsItsButtonsAndConfirmationsInTheUsersLanguageAndTheCommandsAsTheyRun)
{
    const Translated &expected = GetParam();
    UiLanguage language{QLocale(QString::fromLatin1(expected.locale))};
    ASSERT_EQ(language.language(), QString::fromLatin1(expected.language));
    ScenarioMachine m;
    build_captured_state(m, QStringLiteral("healthy-internal"), true);
    Ostrel window(m.machine(1000));
    settle();
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(expected.title).arg(QStringLiteral(OSTREL_VERSION)));
    EXPECT_EQ(action_button(window, 1)->text(), QString::fromUtf8(expected.diagnose_button));
    EXPECT_EQ(action_button(window, 3)->text(), QString::fromUtf8(expected.rebuild_button));

    DialogAnswers answers;
    answers.click(QString::fromUtf8(expected.no));
    action_button(window, 3)->click();
    ASSERT_TRUE(wait_idle(window));
    ASSERT_EQ(answers.seen().size(), 1);
    const SeenDialog &question = answers.seen().first();
    EXPECT_EQ(question.title, QString::fromUtf8(expected.rebuild_title));
    EXPECT_TRUE(
        question.text.startsWith(QString::fromUtf8(expected.this_will_run) + QStringLiteral("\n\n  $ update-grub\n")))
        << question.text.toStdString();
    EXPECT_TRUE(question.text.endsWith(QLatin1Char('\n') + QString::fromUtf8(expected.proceed)))
        << question.text.toStdString();
    EXPECT_EQ(question.buttons, (QStringList{QString::fromUtf8(expected.yes), QString::fromUtf8(expected.no)}));
    EXPECT_TRUE(answers.all_used());
    EXPECT_TRUE(m.calls_of(QStringLiteral("pkexec")).isEmpty()) << "answered No";

    EfivarsSurvey survey;
    survey.dumps = 1;
    survey.dump_bytes = 12 * 1024;
    EXPECT_EQ(dumps_held(survey), QString::fromUtf8(expected.one_crash_dump));
    survey.dumps = 3;
    survey.dump_bytes = 48 * 1024;
    EXPECT_EQ(dumps_held(survey), QString::fromUtf8(expected.three_crash_dumps));
}

INSTANTIATE_TEST_SUITE_P(
    ShippedLanguages, TranslatedWindow,
    ::testing::Values(
        Translated{"de_DE", "de", "Ostrel Version %1", "1. Diagnose (sicher, nur lesend)",
                   "3. Boot-Menü neu erstellen (update-grub)", "Boot-Menü neu erstellen",
                   "Folgendes wird ausgeführt:", "Fortfahren?", "Ja", "Nein",
                   "Das NVRAM der Firmware enthält 1 Absturzabbild, das Linux dort gespeichert hat (dump-type0-..., "
                   "insgesamt 12.0 KiB)",
                   "Das NVRAM der Firmware enthält 3 Absturzabbilder, die Linux dort gespeichert hat (dump-type0-..., "
                   "insgesamt 48.0 KiB)"},
        // French sets a no-break space (U+00A0) before ":" and "?".
        Translated{"fr_FR", "fr", "Ostrel version %1", "1. Diagnostic (sans risque, lecture seule)",
                   "3. Reconstruire le menu de démarrage (update-grub)", "Reconstruire le menu de démarrage",
                   "Ceci va exécuter\u00a0:", "Continuer\u00a0?", "Oui", "Non",
                   "La NVRAM du micrologiciel contient 1 vidage de plantage que Linux y a enregistré (dump-type0-..., "
                   "12.0 Kio au total)",
                   "La NVRAM du micrologiciel contient 3 vidages de plantage que Linux y a enregistrés "
                   "(dump-type0-..., 48.0 Kio au total)"},
        Translated{"es_ES", "es", "Ostrel versión %1", "1. Diagnosticar (seguro, solo lectura)",
                   "3. Reconstruir el menú de arranque (update-grub)", "Reconstruir el menú de arranque",
                   "Esto ejecutará:", "¿Continuar?", "Sí", "No",
                   "La NVRAM del firmware contiene 1 volcado de fallo que Linux guardó ahí (dump-type0-..., 12.0 KiB "
                   "en total)",
                   "La NVRAM del firmware contiene 3 volcados de fallo que Linux guardó ahí (dump-type0-..., 48.0 KiB "
                   "en total)"}),
    [](const ::testing::TestParamInfo<Translated> &param) { return std::string(param.param.locale); });

// The user's first language that Ostrel speaks wins; English, the language of
// the sources, needs no translation, and a language Ostrel does not speak
// leaves it English.
TEST(UiLanguageChoice, TakesTheUsersLanguageOrItsBaseAndStaysEnglishOtherwise)
{
    for (const auto &[locale, installed] : std::initializer_list<std::pair<const char *, const char *>>{
             {"de_AT", "de"}, {"fr_CA", "fr"}, {"es_MX", "es"}, {"en_GB", ""}, {"C", ""}, {"pt_BR", ""}}) {
        UiLanguage language{QLocale(QString::fromLatin1(locale))};
        EXPECT_EQ(language.language(), QString::fromLatin1(installed)) << locale;
    }
    UiLanguage english{QLocale::c()};
    ScenarioMachine m;
    build_captured_state(m, QStringLiteral("healthy-internal"), true);
    Ostrel window(m.machine(1000));
    settle();
    EXPECT_EQ(action_button(window, 1)->text(), QStringLiteral("1. Diagnose (safe, read-only)"));
}

} // namespace
