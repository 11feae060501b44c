#include <gtest/gtest.h>

#include <QPushButton>

#include "support/confirmed_commands.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

const QString TIP =
    QStringLiteral("Tip: if you want the external Mint in the menu, plug the external drive in BEFORE running this. "
                   "This action rewrites the menu only; it does not touch the EFI bootloader.");

struct MenuRebuild : ::testing::Test {
    ScenarioMachine m;
    void SetUp() override
    {
        m.link_real(QStringLiteral("sh"));
        m.make_dir(QStringLiteral("/sys/firmware/efi"));
        m.use();
    }
};

TEST_F(MenuRebuild, AsNormalUserRunsOnePkexecStepAndAnnouncesSuccess)
{
    m.stub(QStringLiteral("update-grub"), "Generating grub configuration file ...\ndone\n");
    // pkexec runs its command as given, as the real one does after authentication.
    m.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
    Ostrel window(m.machine(1000));
    settle();
    const QString before = log_text(window);

    DialogAnswers answers;
    answers.enter();
    action_button(window, 3)->click();
    ASSERT_TRUE(wait_for_log(window, QStringLiteral("[ OK ] Changes written, process complete.")));

    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].kind, QStringLiteral("question"));
    EXPECT_EQ(answers.seen()[0].title, QStringLiteral("Rebuild boot menu"));
    EXPECT_EQ(answers.seen()[0].text,
              QStringLiteral("This will run:\n\n  $ update-grub\n\n") + TIP + QStringLiteral("\n\nProceed?"));
    EXPECT_EQ(answers.seen()[0].buttons, (QStringList{QStringLiteral("Yes"), QStringLiteral("No")}));
    EXPECT_EQ(m.unrooted(log_text(window).mid(before.size())),
              QStringLiteral("\n### As root (pkexec): update-grub\n$ /usr/bin/pkexec /usr/libexec/ostrel/ostrel-chain "
                             "300000 10000 run 1 update-grub\n"
                             "Generating grub configuration file ...\ndone\n[exit status 0]\n\n"
                             "[ OK ] Changes written, process complete.\n\n"));
    EXPECT_EQ(m.calls_of(QStringLiteral("pkexec")), (QList<QStringList>{chain_call(m, {{"update-grub"}})}));
}

TEST_F(MenuRebuild, AsRootRunsDirectlyAndReportsFailure)
{
    m.stub(QStringLiteral("update-grub"), {}, "grub-mkconfig: error\n", 1);
    Ostrel window(m.machine(0));
    settle();
    const QString before = log_text(window);

    DialogAnswers answers;
    answers.press(QMessageBox::Yes);
    action_button(window, 3)->click();
    ASSERT_TRUE(wait_for_log(window, QStringLiteral("[ !! ]")));
    EXPECT_EQ(log_text(window).mid(before.size()),
              QStringLiteral("\n### update-grub\n$ update-grub\ngrub-mkconfig: error\n[exit status 1]\n\n"
                             "[ !! ] Finished, but with errors -- review the log above before rebooting.\n\n"));
    EXPECT_TRUE(m.calls_of(QStringLiteral("pkexec")).isEmpty());
}

TEST_F(MenuRebuild, AnsweringNoOrClosingRunsNothingAndLogsNothing)
{
    m.stub(QStringLiteral("update-grub"));
    Ostrel window(m.machine(0));
    settle();
    const QString before = log_text(window);

    DialogAnswers answers;
    answers.press(QMessageBox::No).escape();
    action_button(window, 3)->click();
    action_button(window, 3)->click();
    settle();
    EXPECT_EQ(answers.seen().size(), 2);
    EXPECT_EQ(log_text(window), before);
    EXPECT_TRUE(m.calls().isEmpty());
}

} // namespace
