#include <gtest/gtest.h>

#include "actions/windows_once_plan.h"
#include "exec/shell_quote.h"
#include "support/captured_state.h"
#include "support/confirmed_commands.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

// The captured machine whose firmware starts "Windows Boot Manager" first
// (tests/fixtures/diagnose/windows-first), as a normal user: its efibootmgr
// lists the entries, and takes -n.
void windows_machine(ScenarioMachine &m, const char *state = "windows-first")
{
    build_captured_state(m, QString::fromLatin1(state), true);
    m.stub_script(
        QStringLiteral("efibootmgr"),
        "[ \"$1\" = -n ] && exit 0\nexec /bin/cat " +
            shell_quote(captured_state_dir(QString::fromLatin1(state)) + QStringLiteral("efibootmgr-v.txt")).toUtf8() +
            "\n");
    m.link_real(QStringLiteral("sh"));
    m.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
    m.stub(QStringLiteral("systemctl"));
}

TEST(WindowsOnce, SetsBootNextToWindowsConfirmedThenOffersTheRestart)
{
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "restart now" : "restart later");
        ScenarioMachine m;
        windows_machine(m);
        Ostrel window(m.machine(1000));
        settle();
        DialogAnswers answers;
        answers.press(QMessageBox::Yes).press(restart ? QMessageBox::Yes : QMessageBox::No);
        window.action_restart_into_windows_once();
        ASSERT_TRUE(wait_until([&answers] { return answers.all_used(); }));
        ASSERT_TRUE(wait_idle(window));

        ASSERT_EQ(answers.seen().size(), 2);
        const FirmwareEntry windows{QStringLiteral("0006"), true, QStringLiteral("Windows Boot Manager"), {}, {}};
        EXPECT_EQ(answers.seen()[0].title, windows_once_title());
        EXPECT_EQ(answers.seen()[0].text, QStringLiteral("This will run:\n\n  $ efibootmgr -n 0006\n\n") +
                                              windows_once_explanation(windows) + QStringLiteral("\n\nProceed?"));
        EXPECT_EQ(answers.seen()[1].title, restart_now_title());
        EXPECT_EQ(answers.seen()[1].text, restart_now_question(windows));
        EXPECT_EQ(m.calls_of(QStringLiteral("pkexec")),
                  (QList<QStringList>{chain_call(m, {{"efibootmgr", "-n", "0006"}})}));
        const QList<QStringList> restarted =
            restart ? QList<QStringList>{{"systemctl", "reboot"}} : QList<QStringList>{};
        EXPECT_EQ(m.calls_of(QStringLiteral("systemctl")), restarted);
    }
}

// A machine whose firmware has no entry that shows Windows: nothing to start,
// nothing asked, nothing run.
TEST(WindowsOnce, WithoutAWindowsEntryNothingIsAskedOrRun)
{
    ScenarioMachine m;
    windows_machine(m, "healthy-internal");
    Ostrel window(m.machine(1000));
    settle();
    DialogAnswers answers;
    answers.press(QMessageBox::Ok);
    window.action_restart_into_windows_once();
    settle();
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].kind, QStringLiteral("critical"));
    EXPECT_EQ(answers.seen()[0].text,
              QStringLiteral("The firmware has no entry that starts Windows on an attached drive (an active \"Windows "
                             "Boot Manager\" entry), so there is nothing to start once. Nothing was changed."));
    EXPECT_TRUE(m.calls_of(QStringLiteral("pkexec")).isEmpty());
}

} // namespace
