/*
 * Runs short shell commands through a real window's runner and watches the progress panel while
 * they run. The fixture builds the window and looks up the panel's widgets once. Each test then
 * starts a sequence whose callback sets a flag, and polls until that flag is set. In the first two
 * tests the polling function also samples the widgets, so what was on screen during the run can be
 * compared afterwards with the expected texts. What must hold once the run is over is checked only
 * after the window is idle.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QProgressBar>

#include "support/scenario_machine.h"
#include "support/window_driver.h"

using namespace std::chrono_literals;

namespace {

// The script stays a single argument after -c, so the shell does the parsing and the log shows it
// quoted, as in sh -c 'sleep 2.5'.
CommandStep sh_step(const QString &description, const QString &script)
{
    return {description, {QStringLiteral("sh"), QStringLiteral("-c"), script}};
}

// The window is declared after the machine and so is destroyed before it. The plain pointers are
// borrowed from the window's children and are valid only while it lives.
struct SequenceProgressTest : ::testing::Test {
    ScenarioMachine m;
    std::unique_ptr<Ostrel> window;
    QWidget *panel = nullptr;
    QLabel *command = nullptr;
    QLabel *elapsed = nullptr;
    QLabel *step = nullptr;
    QProgressBar *bar = nullptr;

    void SetUp() override
    {
        // The steps have to take real time, because the tests watch the seconds pass.
        m.link_real(QStringLiteral("sh"));
        m.link_real(QStringLiteral("sleep"));
        m.use();
        window = std::make_unique<Ostrel>(m.machine(0));
        window->show();
        settle();
        panel = window->findChild<QWidget *>(QStringLiteral("progress_panel"));
        command = window->findChild<QLabel *>(QStringLiteral("progress_command"));
        elapsed = window->findChild<QLabel *>(QStringLiteral("progress_elapsed"));
        step = window->findChild<QLabel *>(QStringLiteral("progress_step"));
        bar = window->findChild<QProgressBar *>(QStringLiteral("progress_bar"));
        // A fatal failure in SetUp keeps the test body from running, so the tests use these
        // pointers without checking them again.
        ASSERT_TRUE(panel && command && elapsed && step && bar);
    }
};

// The number of seconds in "running for N s".
int seconds_in(const QString &text)
{
    // Split at spaces, "running for 2 s" has "2" as field 2, counting from 0. A text without a
    // number there gives 0.
    return text.section(QLatin1Char(' '), 2, 2).toInt();
}

} // namespace

TEST_F(SequenceProgressTest, ShowsTheCommandAndItsSecondsTickingWhileItRuns)
{
    auto *left = window->findChild<QFrame *>(QStringLiteral("actions_panel"));
    auto *note = window->findChild<QLabel *>(QStringLiteral("note"));
    const int width = left->width();
    EXPECT_FALSE(panel->isVisible()) << "hidden before";
    // The log is compared as a whole at the end, so it must hold nothing from before the run.
    window->clear_log();

    bool done = false;
    // 2.5 seconds is enough for the panel to count 0, 1 and 2, with half a second to spare after
    // the last tick.
    window->runner().run_sequence({sh_step(QStringLiteral("Waiting for a slow disk"), QStringLiteral("sleep 2.5"))},
                                  [&](bool) { done = true; });
    QStringList seen_elapsed;
    QStringList seen_commands;
    QStringList seen_steps;
    bool indeterminate = true;
    bool below_note = true;
    int widest = width;
    ASSERT_TRUE(wait_until(
        [&] {
            if (panel->isVisible()) {
                // Compared with the last text only, so a count that jumped back would be listed
                // again and fail the check of the steps below.
                if (seen_elapsed.isEmpty() || seen_elapsed.back() != elapsed->text())
                    seen_elapsed << elapsed->text();
                if (!seen_commands.contains(command->text()))
                    seen_commands << command->text();
                if (!seen_steps.contains(step->text()))
                    seen_steps << step->text();
                // A range of 0 to 0 is how QProgressBar shows a busy bar. The flag stays false
                // after a single poll that saw anything else.
                indeterminate = indeterminate && bar->minimum() == 0 && bar->maximum() == 0 && bar->isVisible();
                below_note = below_note && panel->y() > note->y();
                // Starts from the width before the run, so one poll that saw a wider column is
                // enough to fail the comparison below.
                widest = std::max(widest, left->width());
            }
            return done;
        },
        20s));
    ASSERT_TRUE(wait_idle(*window));

    EXPECT_EQ(seen_commands, QStringList{QStringLiteral("Waiting for a slow disk")});
    EXPECT_EQ(seen_steps, QStringList{QStringLiteral("1 of 1")});
    // Fatal, because front() below needs a list that is not empty.
    ASSERT_GE(seen_elapsed.size(), 3) << seen_elapsed.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(seen_elapsed.front(), QStringLiteral("running for 0 s"));
    // Each text must be one second past the one before: 0, 1, 2 passes, while 0, 2 fails for the
    // missing second.
    for (int i = 1; i < seen_elapsed.size(); ++i)
        EXPECT_EQ(seconds_in(seen_elapsed[i]), seconds_in(seen_elapsed[i - 1]) + 1)
            << seen_elapsed.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(seen_elapsed.contains(QStringLiteral("running for 2 s")));
    EXPECT_TRUE(indeterminate) << "a busy bar, not a percentage";
    EXPECT_TRUE(below_note);
    EXPECT_EQ(widest, width) << "the column keeps its width";
    EXPECT_FALSE(panel->isVisible()) << "hidden after";
    EXPECT_EQ(log_text(*window),
              QStringLiteral("\n### Waiting for a slow disk\n$ sh -c 'sleep 2.5'\n[exit status 0]\n"))
        << "the log is unchanged by it";
}

TEST_F(SequenceProgressTest, CountsTheStepsOfATwoStepSequence)
{
    bool done = false;
    window->runner().run_sequence({sh_step(QStringLiteral("first command"), QStringLiteral("sleep 0.5")),
                                   sh_step(QStringLiteral("second command"), QStringLiteral("sleep 0.5"))},
                                  [&](bool) { done = true; });
    QStringList seen;
    ASSERT_TRUE(wait_until(
        [&] {
            if (panel->isVisible()) {
                // Joined into one string so that the pair is checked together: a new command still
                // shown with the old count would add a third entry to the list.
                const QString now = command->text() + QStringLiteral(" | ") + step->text();
                if (seen.isEmpty() || seen.back() != now) {
                    seen << now;
                    // Each command's time counts from its own start.
                    EXPECT_EQ(elapsed->text(), QStringLiteral("running for 0 s")) << now.toStdString();
                }
            }
            return done;
        },
        20s));
    ASSERT_TRUE(wait_idle(*window));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("first command | 1 of 2"), QStringLiteral("second command | 2 of 2")}));
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(SequenceProgressTest, StaysHiddenForASequenceWithNoCommands)
{
    bool done = false;
    // The callback has to come even when there is nothing to run, or the wait below fails.
    window->runner().run_sequence({}, [&](bool) { done = true; });
    ASSERT_TRUE(wait_until([&] { return done; }));
    ASSERT_TRUE(wait_idle(*window));
    EXPECT_FALSE(panel->isVisible());
}
