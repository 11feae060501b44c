#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>

#include "support/captured_state.h"
#include "support/pseudo_translator.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

// What the walk saw that is not a translation's: where, and its words.
struct Untranslated {
    QString where;
    QString text;
    QStringList words;
};

class Walk {
public:
    explicit Walk(const QString &state) : state_(state) { read_tool_output(captured_state_dir(state)); }

    void check(const QString &where, const QString &text)
    {
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (is_command(line) || tool_output_.contains(line.trimmed()))
                continue;
            const QStringList words = untranslated_words(line);
            if (!words.isEmpty())
                found_.append({where, line, words});
        }
    }

    void check_widgets(const QWidget &window)
    {
        check(QStringLiteral("window title"), window.windowTitle());
        for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            check(QStringLiteral("button"), button->text());
            check(QStringLiteral("tool tip"), button->toolTip());
        }
        for (const QLabel *label : window.findChildren<QLabel *>())
            check(QStringLiteral("label"), label->text());
        for (const QGroupBox *box : window.findChildren<QGroupBox *>())
            check(QStringLiteral("group"), box->title());
        for (const QAction *action : window.findChildren<QAction *>())
            check(QStringLiteral("menu"), action->text());
    }

    void check_dialogs(const QList<SeenDialog> &dialogs)
    {
        for (const SeenDialog &dialog : dialogs) {
            const QString where = QStringLiteral("dialog \"") + dialog.title + QLatin1Char('"');
            check(where + QStringLiteral(" title"), dialog.title);
            check(where, dialog.text);
            for (const QString &button : dialog.buttons)
                check(where + QStringLiteral(" button"), button);
            check_details(where, dialog.details);
        }
    }

    QString report() const
    {
        QString text;
        for (const Untranslated &item : found_)
            text += item.where + QStringLiteral(": ") + item.words.join(QLatin1Char(' ')) + QStringLiteral("\n    ") +
                    item.text + QLatin1Char('\n');
        return text;
    }
    bool clean() const { return found_.isEmpty(); }

private:
    // A confirmation's and the log's command lines are the commands as they run.
    static bool is_command(const QString &line) { return line.trimmed().startsWith(QLatin1String("$ ")); }

    // What the tools of the captured machine print, and the files it read: the
    // log and Diagnose quote them as they are.
    void read_tool_output(const QString &dir)
    {
        QDirIterator files(dir, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly)) {
                for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
                    tool_output_.insert(line.trimmed());
            }
        }
    }

    // Details hold each script under its description: only the description
    // line ("Check the mounted tree:" before a blank line) is text of ours.
    void check_details(const QString &where, const QString &details)
    {
        const QStringList lines = details.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            if (lines[i].endsWith(QLatin1Char(':')) && lines[i + 1].isEmpty())
                check(where + QStringLiteral(" details"), lines[i]);
        }
    }

    QString state_;
    QSet<QString> tool_output_;
    QList<Untranslated> found_;
};

// Presses button `number` and turns down whatever it asks: every dialog is
// closed with Escape, so nothing that would change the machine runs.
QList<SeenDialog> press_and_decline(Ostrel &window, int number)
{
    DialogAnswers answers;
    action_button(window, number)->click();
    wait_idle(window, std::chrono::milliseconds(20'000));
    settle();
    return answers.seen();
}

QList<SeenDialog> trigger_and_decline(Ostrel &window, QAction *action)
{
    DialogAnswers answers;
    action->trigger();
    wait_idle(window, std::chrono::milliseconds(20'000));
    settle();
    return answers.seen();
}

struct EveryTextTranslated : ::testing::TestWithParam<const char *> {};

// In a pseudo-language every text of ours reads ⟦…⟧: the window, the log
// after each button, and every dialog the buttons and the log's menu open
// show no English word outside it but the commands, the tools' output and the
// names of things.
TEST_P(EveryTextTranslated, ThroughTheWindowItsButtonsDialogsAndLog)
{
    PseudoTranslator pseudo;
    ScenarioMachine m;
    build_captured_state(m, QString::fromLatin1(GetParam()), true);
    Walk walk{QString::fromLatin1(GetParam())};

    Ostrel window(m.machine(1000));
    window.show();
    settle();
    walk.check_widgets(window);
    for (int number = 1; number <= 8; ++number)
        walk.check_dialogs(press_and_decline(window, number));
    for (QAction *action : window.findChildren<QAction *>()) {
        if (action->isEnabled() && !action->text().isEmpty())
            walk.check_dialogs(trigger_and_decline(window, action));
    }
    walk.check(QStringLiteral("log"), log_text(window));
    walk.check_widgets(window);
    EXPECT_TRUE(walk.clean()) << walk.report().toStdString();
}

INSTANTIATE_TEST_SUITE_P(CapturedMachines, EveryTextTranslated,
                         ::testing::Values("healthy-internal", "usb-mounts-internal-esp", "windows-first",
                                           "secure-boot-on", "no-uefi"));

TEST(PseudoLanguage, WrapsWordsAndLeavesPlaceHoldersOut)
{
    EXPECT_EQ(pseudo_text(QStringLiteral("Found %1 on %L2, %n left")), QStringLiteral("⟦Found ⟧%1⟦ on ⟧%L2⟦, ⟧%n⟦ left⟧"));
    EXPECT_EQ(untranslated_words(QStringLiteral("⟦Found ⟧grubx64.efi⟦ on ⟧/dev/sda1")), QStringList());
    EXPECT_EQ(untranslated_words(QStringLiteral("⟦Found ⟧the loader⟦.⟧")),
              (QStringList{QStringLiteral("the"), QStringLiteral("loader")}));
    EXPECT_EQ(untranslated_words(QStringLiteral("Proceed?")), QStringList{QStringLiteral("Proceed")});
}

} // namespace
