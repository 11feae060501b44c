/*
 * Presses button 1 on a machine that has Windows but a GRUB menu without it, and checks the offer
 * to mend the menu. The texts and the command expected are spelled out as constants, and the
 * fixture lays out the machine with stubs in place of the root commands. DialogAnswers supplies
 * the reply to the question and keeps what the dialog showed, along with the log at that moment.
 * The tests compare that record with the calls the stubs noted and with the final log: after Yes,
 * after No, and where no question may appear at all.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>

#include "exec/shell_quote.h"
#include "probe/grub_defaults.h"
#include "support/captured_state.h"
#include "support/confirmed_commands.h"
#include "support/fixture_file.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

// Looked for in the log as it stood when the question appeared. The line break at the end makes
// the match reach the end of the line, so extra words after the advice would fail it.
const QString FINDING = QStringLiteral(
    "Windows is on this machine (the firmware entry Boot0006 Windows Boot Manager, EFI/Microsoft/Boot/bootmgfw.efi on "
    "the ESP), but the GRUB menu has no Windows entry: the menu is hidden (GRUB_TIMEOUT_STYLE=hidden in "
    "/etc/default/grub, GRUB_TIMEOUT=0 in /etc/default/grub). → Ostrel offers the fix next: a settings file of its own "
    "in /etc/default/grub.d, then update-grub.\n");

// The shell's printf uses its format again for each argument, so every argument in "$@" becomes a
// line of its own. The doubled backslash leaves \n for printf to interpret. The > replaces the
// file, so a second run does not add the lines twice, and umask 022 lets everyone read a newly
// created file.
const QString WRITE_SCRIPT =
    QStringLiteral("umask 022; printf \"%s\\n\" \"$@\" > /etc/default/grub.d/zz-ostrel-windows-menu.cfg");
// After sh -c and the script, the next argument becomes $0 and is not part of "$@". That is the
// second "sh"; without it the first comment line would be lost from the file. The five arguments
// after it are the file's five lines. This list must stay below WRITE_SCRIPT, since globals in one
// file are initialised in the order they are defined.
const QStringList WRITE_ARGV{
    "sh",
    "-c",
    WRITE_SCRIPT,
    "sh",
    "# Written by Ostrel: update-grub runs os-prober (which adds Windows) and shows the menu.",
    "# To go back, delete this file, then rebuild the menu (button 3 in Ostrel, or sudo update-grub).",
    "GRUB_DISABLE_OS_PROBER=false",
    "GRUB_TIMEOUT_STYLE=menu",
    "GRUB_TIMEOUT=10"};

// Stands in the question between the list of commands and "Proceed?", and is compared to the
// letter.
const QString EXPLANATION = QStringLiteral(
    "Windows is on this machine, but the GRUB menu does not offer it. This writes "
    "/etc/default/grub.d/zz-ostrel-windows-menu.cfg, a settings file of Ostrel's own that lets update-grub run "
    "os-prober (which adds Windows to the menu) and shows the menu at boot for 10 seconds, then rebuilds the menu. "
    "/etc/default/grub and the other settings files are not changed.\n\nTo go back: delete "
    "/etc/default/grub.d/zz-ostrel-windows-menu.cfg (sudo rm /etc/default/grub.d/zz-ostrel-windows-menu.cfg), then "
    "press 3.");

// The captured machine whose firmware boots Windows first and whose ESP holds
// its loader, with Mint 22's settings (Ubuntu 24.04's /etc/default/grub, Mint's
// own file) and os-prober installed. The root commands are stubs that only
// note their arguments: nothing is written under the host's /etc.
struct WindowsMenuOffer : ::testing::Test {
    ScenarioMachine m;
    void SetUp() override
    {
        // The captured state comes first, so that the settings and the tool written below are laid
        // on top of it.
        build_captured_state(m, QStringLiteral("windows-first"), true);
        m.write_file(GRUB_DEFAULTS_FILE, config_fixture(QStringLiteral("grub-defaults/ubuntu2404-grub")).toUtf8());
        m.write_file(GRUB_DEFAULTS_DIR + QStringLiteral("/50_linuxmint.cfg"),
                     config_fixture(QStringLiteral("grub-defaults/50_linuxmint.cfg")).toUtf8());
        // Holds nothing but the interpreter line, so it would do nothing if run. What matters to
        // these tests is that it is there, and the last test takes it away.
        m.write_file(QStringLiteral("/usr/bin/os-prober"), "#!/bin/sh\n");
        // setPermissions replaces the whole set, so the file ends up readable and executable, but
        // not writable, for its owner and for others.
        QFile::setPermissions(m.root_path(QStringLiteral("/usr/bin/os-prober")),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                  QFileDevice::ExeOther);
        // pkexec runs its command as the real one does after authentication.
        m.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
        // With sh a stub, the write script is noted as an argument and never carried out.
        m.stub(QStringLiteral("sh"));
        m.stub(QStringLiteral("update-grub"), "Generating grub configuration file ...\ndone\n");
    }
    // Keeps the order in which the calls were made, so one accepted offer reads as pkexec, then
    // sh, then update-grub. Calls to other programs are dropped. value(0) gives an empty string
    // for an empty call, where at(0) would fail.
    QList<QStringList> root_calls() const
    {
        QList<QStringList> calls;
        for (const QStringList &call : m.calls()) {
            if (call.value(0) == QLatin1String("pkexec") || call.value(0) == QLatin1String("sh") ||
                call.value(0) == QLatin1String("update-grub"))
                calls.append(call);
        }
        return calls;
    }
};

// The commands a confirmation lists, each as its "  $ " line shows it.
QStringList shown_commands(const QString &confirmation)
{
    // The prefix is four characters long, so "  $ update-grub" becomes "update-grub". This counts
    // on each command taking one line: the \n in WRITE_SCRIPT is a backslash and a letter, not a
    // line break.
    QStringList commands;
    for (const QString &line : confirmation.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("  $ ")))
            commands.append(line.mid(4));
    return commands;
}

TEST_F(WindowsMenuOffer, AfterTheSummaryRunsAsRootExactlyWhatItShowed)
{
    Ostrel window(m.machine(1000));
    settle();
    DialogAnswers answers;
    // The answer has to be in place before the click that leads to the question.
    answers.press(QMessageBox::Yes);
    action_button(window, 1)->click();
    ASSERT_TRUE(wait_for_log(window, QStringLiteral("[ OK ] Changes written, process complete.")));
    ASSERT_TRUE(wait_idle(window));

    // Fatal, because at(0) below needs an entry.
    ASSERT_EQ(answers.seen().size(), 1);
    const SeenDialog &question = answers.seen().at(0);
    EXPECT_EQ(question.kind, QStringLiteral("question"));
    EXPECT_EQ(question.title, QStringLiteral("Show Windows in the boot menu?"));
    EXPECT_EQ(question.text, QStringLiteral("This will run:\n\n  $ ") + render_argv(WRITE_ARGV) +
                                 QStringLiteral("\n  $ update-grub\n\n") + EXPLANATION +
                                 QStringLiteral("\n\nProceed?"));
    EXPECT_EQ(question.buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    // Asked once the whole summary was in the log: nothing came after it.
    EXPECT_TRUE(question.window_log.contains(QStringLiteral("\n### Summary\n")));
    EXPECT_TRUE(question.window_log.contains(FINDING));
    // The log may only have grown since the question: what it held then must still be its
    // beginning.
    EXPECT_TRUE(log_text(window).startsWith(question.window_log));
    // The summary's last line on this machine: its start was picked by hand.
    EXPECT_TRUE(question.window_log.endsWith(QStringLiteral("some firmware keeps only an order set there.\n")))
        << question.window_log.right(400).toStdString();

    // One password: one pkexec, whose chain ran the shown commands and nothing else.
    const QList<QStringList> calls = root_calls();
    // Three calls for two commands, because pkexec itself is noted as well as the two programs it
    // ran.
    ASSERT_EQ(calls.size(), 3);
    EXPECT_EQ(calls.at(0), chain_call(m, {WRITE_ARGV, {"update-grub"}}));
    // Ties what ran to what the user read: the noted calls, rendered the way the dialog renders
    // them, must equal its "  $ " lines in the same order.
    EXPECT_EQ((QStringList{render_argv(calls.at(1)), render_argv(calls.at(2))}), shown_commands(question.text));
    // Compares the arguments one by one, before any rendering, so the boundaries between them are
    // checked too.
    EXPECT_EQ(calls.at(1), WRITE_ARGV);
    // Each command in the chain is preceded by the number of its arguments: WRITE_ARGV has 9,
    // which gives "run 9 sh -c ...", and update-grub has 1.
    EXPECT_TRUE(m.unrooted(log_text(window))
                    .contains(QStringLiteral("\n### As root (pkexec): Write "
                                             "/etc/default/grub.d/zz-ostrel-windows-menu.cfg; Regenerate the boot "
                                             "menu\n$ /usr/bin/pkexec /usr/libexec/ostrel/ostrel-chain 300000 "
                                             "10000 run ") +
                              QString::number(WRITE_ARGV.size()) + QLatin1Char(' ') + render_argv(WRITE_ARGV) +
                              QStringLiteral(" run-after-success 1 update-grub\n")));
}

TEST_F(WindowsMenuOffer, DecliningRunsNothingAsRoot)
{
    Ostrel window(m.machine(1000));
    settle();
    DialogAnswers answers;
    answers.press(QMessageBox::No);
    action_button(window, 1)->click();
    // After No there is no closing log line to wait for, so the dialog itself is the sign that the
    // question was reached.
    ASSERT_TRUE(wait_until([&] { return !answers.seen().isEmpty(); }));
    ASSERT_TRUE(wait_idle(window));
    // Gives anything started late a chance to show up before the checks that nothing happened.
    settle();

    EXPECT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.unexpected(), 0);
    EXPECT_TRUE(root_calls().isEmpty());
    EXPECT_EQ(log_text(window), answers.seen().at(0).window_log) << "nothing logged after the answer";
    EXPECT_TRUE(action_button(window, 1)->isEnabled());
}

// No offer where the fix cannot mend the menu, or it has nothing to mend
// (the second case keeps the first one's change: os-prober stays missing).
TEST_F(WindowsMenuOffer, IsNotMadeWhenTheMenuOffersWindowsOrOsProberIsMissing)
{
    // Each case names a change to the machine and the finding the log must then hold. The finding
    // tells the cases apart, since an absent question alone would not say why none was asked.
    const struct {
        const char *name;
        std::function<void(ScenarioMachine &)> change;
        QString finding;
    } cases[] = {
        {"os-prober missing",
         [](ScenarioMachine &mm) { QFile::remove(mm.root_path(QStringLiteral("/usr/bin/os-prober"))); },
         QStringLiteral("the GRUB menu has no Windows entry: os-prober is not installed; the menu is hidden "
                        "(GRUB_TIMEOUT_STYLE=hidden in /etc/default/grub, GRUB_TIMEOUT=0 in /etc/default/grub). → "
                        "install it (sudo apt install os-prober), then press 1 again.\n")},
        {"grub.cfg offers Windows",
         [](ScenarioMachine &mm) {
             // The captured entries stay, and a Windows entry is added after them.
             mm.write_file(QStringLiteral("/boot/grub/grub.cfg"),
                           captured_file(QStringLiteral("windows-first"), QStringLiteral("grub-cfg-entries.txt")) +
                               config_fixture(QStringLiteral("grub-defaults/grub-cfg-windows-entry.txt")).toUtf8());
         },
         QStringLiteral("\nThe GRUB menu offers Windows.\n")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.change(m);
        // A new window for each case, built after the change so that it works on the changed
        // machine.
        Ostrel window(m.machine(1000));
        settle();
        // No reply is prepared, because no dialog is expected.
        DialogAnswers answers;
        action_button(window, 1)->click();
        ASSERT_TRUE(wait_for_log(window, QStringLiteral("Every script in /etc/grub.d belongs to a package.")));
        ASSERT_TRUE(wait_idle(window));
        settle();
        EXPECT_TRUE(answers.seen().isEmpty());
        EXPECT_TRUE(log_text(window).contains(c.finding)) << log_text(window).toStdString();
        EXPECT_TRUE(root_calls().isEmpty());
    }
}

} // namespace
