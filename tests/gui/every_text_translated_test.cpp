#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>

#include "probe/secure_boot_loaders.h"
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
    Walk(const QString &state, const QString &tool_dir) : tool_dir_(tool_dir)
    {
        read_tool_output(captured_state_dir(state));
    }

    void check(const QString &where, const QString &text)
    {
        for (const QString &piece : untranslated_pieces(text)) {
            if (is_command(piece) || is_debconf_answer(piece) || is_machine_data(piece) || is_firmware_name(piece))
                continue;
            const QStringList words = untranslated_words(piece);
            if (!words.isEmpty())
                found_.append({where, piece, words});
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
    // The names the firmware's variables and certificates go by, which no
    // language translates.
    static bool is_firmware_name(const QString &piece)
    {
        static const QSet<QString> names{QStringLiteral("SbatLevelRT"), QStringLiteral("db"), QStringLiteral("dbx"),
                                         QStringLiteral("KEK"),         UEFI_CA_2023,         KEK_CA_2023};
        return names.contains(piece);
    }

    // An answer as debconf takes it: "grub-efi-amd64 grub2/update_nvram boolean false".
    static bool is_debconf_answer(const QString &piece)
    {
        static const QRegularExpression answer(QStringLiteral("^\\S+ \\S+/\\S+ (boolean|string|select) \\S*$"));
        return answer.match(piece).hasMatch();
    }

    // A command line as it runs ("$ lsblk ..."), or one the text tells the
    // user to type ("sudo apt install os-prober"): it starts with a program's
    // name, of this machine's tools, the host's or Windows' bcdedit.
    bool is_command(const QString &piece) const
    {
        if (piece.startsWith(QLatin1String("$ ")))
            return true;
        const QString program = piece.section(QLatin1Char(' '), 0, 0);
        static const QStringList host_dirs{QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                           QStringLiteral("/sbin"), QStringLiteral("/bin")};
        return program == QLatin1String("sudo") || program == QLatin1String("bcdedit") ||
               QFileInfo::exists(tool_dir_ + QLatin1Char('/') + program) ||
               !QStandardPaths::findExecutable(program, host_dirs).isEmpty();
    }

    // What the captured machine's tools printed and its files hold: the log
    // and Diagnose quote them as they are (a firmware entry's label, a device).
    // A list's separator is the program's, not the machine's: "Windows Boot Manager,".
    bool is_machine_data(const QString &piece) const
    {
        static const QRegularExpression separators(QStringLiteral("^[,;]+|[,;]+$"));
        return tool_output_.contains(QString(piece).remove(separators).trimmed());
    }

    void read_tool_output(const QString &dir)
    {
        QDirIterator files(dir, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                tool_output_ += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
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

    QString tool_dir_;
    QString tool_output_;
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
    Walk walk{QString::fromLatin1(GetParam()), m.bin_dir()};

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
    EXPECT_EQ(pseudo_text(QStringLiteral("Found %1 on %L2, %n left")),
              QStringLiteral("⟦Found ⟧%1⟦ on ⟧%L2⟦, ⟧%n⟦ left⟧"));
    EXPECT_EQ(untranslated_pieces(QStringLiteral("⟦Found ⟧grubx64.efi⟦ on\n⟧ /dev/sda1 ⟦.⟧\n  $ ls -l\nProceed?")),
              (QStringList{QStringLiteral("grubx64.efi"), QStringLiteral("/dev/sda1"), QStringLiteral("$ ls -l"),
                           QStringLiteral("Proceed?")}));
    EXPECT_EQ(untranslated_words(QStringLiteral("grubx64.efi /dev/sda1, sda1: GRUB_DEFAULT=0 <host>")), QStringList());
    EXPECT_EQ(untranslated_words(QStringLiteral("the loader.")),
              (QStringList{QStringLiteral("the"), QStringLiteral("loader")}));
}

} // namespace
