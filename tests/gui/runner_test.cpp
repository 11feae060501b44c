#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include "exec/chain_protocol.h"
#include "exec/output_lines.h"
#include "exec/privileged_plan.h"
#include "exec/process.h"
#include "exec/runner_messages.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

using namespace std::chrono_literals;

namespace {

CommandStep sh_step(const QString &description, const QString &script)
{
    return {description, {QStringLiteral("sh"), QStringLiteral("-c"), script}};
}

// Output with and without a final line break, both streams, a missing tool,
// a signal and Windows line ends.
CommandSequence every_kind_of_end()
{
    return {
        sh_step(QStringLiteral("no final break"), QStringLiteral("printf 'partial'")),
        sh_step(QStringLiteral("silent"), QStringLiteral("true")),
        sh_step(QStringLiteral("both streams"), QStringLiteral("echo err >&2; echo out; exit 2")),
        {QStringLiteral("missing"), {QStringLiteral("ostrel-missing-tool"), QStringLiteral("a b")}},
        sh_step(QStringLiteral("signal"), QStringLiteral("kill -9 $$")),
        sh_step(QStringLiteral("windows line ends"), QStringLiteral("printf 'a\\r\\nb\\r'")),
    };
}

struct RunnerTest : ::testing::Test {
    ScenarioMachine m;
    std::unique_ptr<Ostrel> window;
    QString before;
    QList<bool> done;

    void SetUp() override
    {
        m.link_real(QStringLiteral("sh"));
        m.link_real(QStringLiteral("sleep"));
        m.link_real(QStringLiteral("seq"));
        m.use();
        window = std::make_unique<Ostrel>(m.machine(0));
        settle();
        before = log_text(*window);
    }

    // Runs the sequence through the chain runner, as root sequences run, and
    // returns what it added to the log and how each command went.
    std::pair<QString, SequenceReport> run_supervised(const CommandSequence &steps)
    {
        const QString start = log_text(*window);
        std::optional<SequenceReport> reported;
        window->runner().run_supervised(m.root_path(CHAIN_PROGRAM_PATH), steps,
                                        [&reported](const SequenceReport &report) { reported = report; });
        EXPECT_TRUE(wait_until([&reported] { return reported.has_value(); }, 30s));
        settle();
        return {log_text(*window).mid(start.size()), reported.value_or(SequenceReport{})};
    }

    std::pair<QString, SequenceReport> run_directly(const CommandSequence &steps)
    {
        const QString start = log_text(*window);
        std::optional<SequenceReport> reported;
        window->runner().run_sequence_reported(steps, [&reported](const SequenceReport &report) { reported = report; });
        EXPECT_TRUE(wait_until([&reported] { return reported.has_value(); }, 30s));
        settle();
        return {log_text(*window).mid(start.size()), reported.value_or(SequenceReport{})};
    }

    // Runs the sequence and returns what it added to the log once on_done ran.
    QString run(const CommandSequence &steps)
    {
        window->runner().run_sequence(steps, [this](bool all_ok) {
            // The callback sees the whole output of its sequence and enabled buttons.
            EXPECT_TRUE(window->buttons().front()->isEnabled());
            EXPECT_FALSE(window->runner().busy());
            done.append(all_ok);
            window->log(QStringLiteral("<done>"));
        });
        EXPECT_TRUE(wait_for_log(*window, QStringLiteral("<done>"), 20s));
        return log_text(*window).mid(before.size()).chopped(6);
    }
};

} // namespace

TEST_F(RunnerTest, EmptySequenceDisablesReenablesAndReportsSuccess)
{
    window->runner().run_sequence({}, [this](bool all_ok) { done.append(all_ok); });
    for (QPushButton *button : window->buttons())
        EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(window->findChild<QPushButton *>(QStringLiteral("clear_log"))->isEnabled());
    ASSERT_TRUE(wait_until([this] { return !done.isEmpty(); }));
    EXPECT_EQ(done, QList<bool>{true});
    for (QPushButton *button : window->buttons())
        EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(log_text(*window), before);
}

TEST_F(RunnerTest, LogsHeadersOutputsAndExitStatuses)
{
    const QString added = run(every_kind_of_end());
    EXPECT_EQ(added,
              QStringLiteral("\n### no final break\n$ sh -c 'printf '\"'\"'partial'\"'\"''\n"
                             "partial[exit status 0]\n"
                             "\n### silent\n$ sh -c true\n[exit status 0]\n"
                             "\n### both streams\n$ sh -c 'echo err >&2; echo out; exit 2'\n"
                             "out\nerr\n[exit status 2]\n"
                             "\n### missing\n$ ostrel-missing-tool 'a b'\nCommand not found: ostrel-missing-tool\n"
                             "\n### signal\n$ sh -c 'kill -9 $$'\n[exit status -9]\n"
                             "\n### windows line ends\n$ sh -c 'printf '\"'\"'a\\r\\nb\\r'\"'\"''\n"
                             "a\nb\n[exit status 0]\n"));
    EXPECT_EQ(done, QList<bool>{false});
    EXPECT_EQ(log_text(*window).count(QStringLiteral("[exit status")), 5);
    EXPECT_EQ(fragment_with(*window, QStringLiteral("### both streams"))->colour, QStringLiteral("#00539b"));
    EXPECT_EQ(fragment_with(*window, QStringLiteral("err"))->colour, QStringLiteral("#a40000"));
    EXPECT_EQ(fragment_with(*window, QStringLiteral("[exit status 2]"))->colour, QStringLiteral("#777777"));
    EXPECT_EQ(fragment_with(*window, QStringLiteral("Command not found"))->colour, QStringLiteral("#a40000"));
}

TEST_F(RunnerTest, AFailingFirstCommandStopsNothing)
{
    const QString added = run({sh_step(QStringLiteral("one"), QStringLiteral("exit 1")),
                               sh_step(QStringLiteral("two"), QStringLiteral("echo 2")),
                               sh_step(QStringLiteral("three"), QStringLiteral("echo 3"))});
    EXPECT_TRUE(added.contains(QStringLiteral("2\n[exit status 0]\n")));
    EXPECT_TRUE(added.endsWith(QStringLiteral("3\n[exit status 0]\n")));
    EXPECT_EQ(done, QList<bool>{false});
}

TEST_F(RunnerTest, TimesOutAfterWhatCameAndGoesOn)
{
    // Long enough for the shell to say "shown" first, even under a sanitizer on a busy machine.
    window->runner().set_timeout(2000ms);
    QElapsedTimer clock;
    clock.start();
    const QString added = run({sh_step(QStringLiteral("hangs"), QStringLiteral("echo shown; exec sleep 30")),
                               sh_step(QStringLiteral("next"), QStringLiteral("echo next"))});
    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_EQ(added, QStringLiteral("\n### hangs\n$ sh -c 'echo shown; exec sleep 30'\n"
                                    "shown\nCommand timed out after 2s.\n"
                                    "\n### next\n$ sh -c 'echo next'\nnext\n[exit status 0]\n"));
    EXPECT_EQ(done, QList<bool>{false});
    EXPECT_EQ(timeout_message(Runner::DEFAULT_TIMEOUT), QStringLiteral("Command timed out after 300s.\n"));
}

TEST_F(RunnerTest, SecondSequenceWhileBusyIsRefusedWithADialog)
{
    DialogAnswers answers;
    answers.press(QMessageBox::Ok);
    bool second_called = false;
    window->runner().run_sequence({sh_step(QStringLiteral("slow"), QStringLiteral("sleep 0.5"))},
                                  [this](bool all_ok) { done.append(all_ok); });
    window->runner().run_sequence({sh_step(QStringLiteral("refused"), QStringLiteral("echo never"))},
                                  [&](bool) { second_called = true; });
    ASSERT_TRUE(wait_until([this] { return !done.isEmpty(); }));
    settle();
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].kind, QStringLiteral("information"));
    EXPECT_EQ(answers.seen()[0].title, QStringLiteral("Ostrel vers " OSTREL_VERSION));
    EXPECT_EQ(answers.seen()[0].text, QStringLiteral("A command is already running."));
    EXPECT_FALSE(second_called);
    EXPECT_FALSE(log_text(*window).contains(QStringLiteral("refused")));
}

TEST_F(RunnerTest, ClearingTheLogWhileRunningKeepsLaterLinesComing)
{
    window->runner().run_sequence({sh_step(QStringLiteral("first"), QStringLiteral("echo one")),
                                   sh_step(QStringLiteral("second"), QStringLiteral("sleep 0.3; echo two"))},
                                  [this](bool all_ok) { done.append(all_ok); });
    ASSERT_TRUE(wait_for_log(*window, QStringLiteral("### second")));
    window->clear_log();
    EXPECT_EQ(log_text(*window), QString());
    ASSERT_TRUE(wait_until([this] { return !done.isEmpty(); }));
    EXPECT_EQ(log_text(*window), QStringLiteral("two\n[exit status 0]\n"));
}

TEST_F(RunnerTest, AppendsAHundredThousandLinesOfOutput)
{
    const QString added = run({sh_step(QStringLiteral("many"), QStringLiteral("seq 1 100000"))});
    EXPECT_TRUE(added.contains(QStringLiteral("\n99999\n100000\n[exit status 0]\n")));
}

// The child half of ClosingTheWindowMidSequenceEndsTheProgram: run in its own
// process, like the program's main(), with a sequence still running at close.
TEST(ClosingWindow, DISABLED_ChildClosesWhileASequenceRuns)
{
    Ostrel window;
    window.show();
    window.runner().run_sequence({sh_step(QStringLiteral("long"), QStringLiteral("sleep 120"))});
    QElapsedTimer since_close;
    QTimer::singleShot(300, &window, [&window, &since_close] {
        since_close.start();
        window.close();
    });
    QApplication::exec();
    // Measured from the close, so that a slow start (a sanitizer, a busy
    // machine) does not count against it.
    EXPECT_LT(since_close.elapsed(), 3000) << "a read-only command must not hold the window";
}

TEST(ClosingWindow, ClosingTheWindowMidSequenceEndsTheProgram)
{
    // Under ThreadSanitizer, Qt's own threads (which it cannot see into) make
    // reports of their own; only those that reach our code count, below.
    const QByteArray tsan_options = qgetenv("TSAN_OPTIONS");
    qputenv("TSAN_OPTIONS", tsan_options + " exitcode=0");
    QElapsedTimer clock;
    clock.start();
    ProcessOptions options;
    options.timeout = 90s;
    const ProcessResult child =
        run_process({QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_also_run_disabled_tests"),
                     QStringLiteral("--gtest_filter=ClosingWindow.DISABLED_ChildClosesWhileASequenceRuns")},
                    options);
    ASSERT_EQ(child.outcome, ProcessResult::Outcome::Exited) << child.err.toStdString();
    EXPECT_EQ(child.code, 0) << child.out.toStdString() << child.err.toStdString();
    EXPECT_TRUE(child.out.contains(QStringLiteral("[  PASSED  ] 1 test")));
    EXPECT_LT(clock.elapsed(), 60'000) << "the program waited for its two-minute command";
    qputenv("TSAN_OPTIONS", tsan_options);
    EXPECT_FALSE(child.err.contains(QStringLiteral("ERROR: AddressSanitizer"))) << child.err.toStdString();
    EXPECT_FALSE(child.err.contains(QStringLiteral("runtime error:"))) << child.err.toStdString();
    for (const QString &report : child.err.split(QStringLiteral("=================="))) {
        const bool ours = report.contains(QStringLiteral(OSTREL_SOURCE_DIR "/exec/")) ||
                          report.contains(QStringLiteral(OSTREL_SOURCE_DIR "/app/"));
        EXPECT_FALSE(report.contains(QStringLiteral("WARNING: ThreadSanitizer")) && ours) << report.toStdString();
    }
}

TEST_F(RunnerTest, ARefusedKillAtTheTimeOutIsSaidWaitedForAndItsRealStatusLogged)
{
    // The refusal that a command pkexec made root gives a normal user's kill.
    window->runner().set_signal_sender([](pid_t, int) {
        errno = EPERM;
        return -1;
    });
    window->runner().set_timeout(300ms);
    const CommandStep root_chain = sh_step(QStringLiteral("As root (pkexec): update-grub"),
                                           QStringLiteral("sleep 1.2; echo 'Generating grub configuration file ...'"));
    window->runner().run_sequence({root_chain, sh_step(QStringLiteral("next"), QStringLiteral("echo next"))},
                                  [this](bool all_ok) { done.append(all_ok); });
    const QString warning = unkillable_message(root_chain, 300ms);
    ASSERT_TRUE(wait_for_log(*window, warning));
    // Past the time-out and still running: the actions stay disabled.
    EXPECT_TRUE(window->runner().busy());
    for (QPushButton *button : window->buttons())
        EXPECT_FALSE(button->isEnabled());
    ASSERT_TRUE(wait_until([this] { return !done.isEmpty(); }));
    EXPECT_EQ(log_text(*window).mid(before.size()),
              step_header(root_chain) + warning +
                  QStringLiteral("Generating grub configuration file ...\n[exit status 0]\n"
                                 "\n### next\n$ sh -c 'echo next'\nnext\n[exit status 0]\n"));
    // Judged by its real status, as the notice after it will be.
    EXPECT_EQ(done, QList<bool>{true});
    EXPECT_TRUE(warning.contains(QStringLiteral("It runs as root, so it cannot be stopped from here.")));
}

TEST_F(RunnerTest, EpilogueRunsOnTheWorkerAfterTheCommandsAndBeforeTheButtonsReturn)
{
    const std::thread::id ui_thread = std::this_thread::get_id();
    std::atomic<bool> epilogue_on_ui{true};
    std::atomic<bool> buttons_enabled_in_epilogue{true};
    QPushButton *first = window->buttons().front();
    window->runner().run_sequence(
        {sh_step(QStringLiteral("first"), QStringLiteral("echo one"))},
        [this, first](bool all_ok) {
            EXPECT_TRUE(first->isEnabled());
            done.append(all_ok);
        },
        [&] {
            epilogue_on_ui = std::this_thread::get_id() == ui_thread;
            // Only a read of the flag the worker may make; the window's own state stays on its thread.
            buttons_enabled_in_epilogue = !window->runner().busy();
            return QList<LogLine>{{QStringLiteral("\n### Summary\n"), QStringLiteral("cmd")},
                                  {QStringLiteral("fine\n"), QStringLiteral("ok")}};
        });
    ASSERT_TRUE(wait_until([this] { return !done.isEmpty(); }));
    EXPECT_FALSE(epilogue_on_ui.load());
    EXPECT_FALSE(buttons_enabled_in_epilogue.load()) << "the epilogue runs while the sequence still counts as busy";
    EXPECT_EQ(done, QList<bool>{true});
    EXPECT_EQ(log_text(*window).mid(before.size()),
              QStringLiteral("\n### first\n$ sh -c 'echo one'\none\n[exit status 0]\n\n### Summary\nfine\n"));
}

TEST_F(RunnerTest, EpilogueThatThrowsIsReportedAndTheButtonsReturn)
{
    window->runner().run_sequence(
        {}, [this](bool all_ok) { done.append(all_ok); },
        []() -> QList<LogLine> { throw std::runtime_error("no answer"); });
    ASSERT_TRUE(wait_until([this] { return !done.isEmpty(); }));
    EXPECT_EQ(log_text(*window).mid(before.size()), epilogue_failed_message(QStringLiteral("no answer")));
    for (QPushButton *button : window->buttons())
        EXPECT_TRUE(button->isEnabled());
}

// A command that writes the boot path is waited for past the time-out, never
// killed, the log saying so; through the chain runner as in the window's own run.
TEST_F(RunnerTest, ACommandThatWritesTheBootPathOutlivesTheTimeOutSaidSo)
{
    window->runner().set_timeout(300ms);
    CommandStep install = sh_step(QStringLiteral("grub-install (internal ESP)"),
                                  QStringLiteral("echo copying; sleep 1; echo 'Installation finished.'"));
    install.writes_boot_path = true;
    const CommandSequence steps{install, sh_step(QStringLiteral("update-grub"), QStringLiteral("echo menu"))};
    const QString expected = step_header(install) + QStringLiteral("copying\n") +
                             patience_message(install, 300ms, BOOT_PATH_PATIENCE) +
                             QStringLiteral("Installation finished.\n[exit status 0]\n"
                                            "\n### update-grub\n$ sh -c 'echo menu'\nmenu\n[exit status 0]\n");
    const auto [direct_log, direct_report] = run_directly(steps);
    EXPECT_EQ(direct_log, expected);
    EXPECT_TRUE(direct_report.all_ok);
    const auto [chain_log, chain_report] = run_supervised(steps);
    EXPECT_EQ(chain_log, expected);
    EXPECT_TRUE(chain_report.all_ok);
}

// Through pkexec the whole chain is one step of the log: a flood from its first
// command takes that command's 4 MiB, and what comes after it is still shown.
TEST_F(RunnerTest, AFloodFromOneCommandOfThePkexecChainHidesNothingAfterIt)
{
    m.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
    m.link_real(QStringLiteral("yes"));
    m.link_real(QStringLiteral("head"));
    const CommandStep chain = pkexec_chain_step(
        {sh_step(QStringLiteral("flood"), QStringLiteral("yes 'grub-install: warning: flood' | head -c 6000000 >&2")),
         sh_step(QStringLiteral("answers"), QStringLiteral("echo 'Setting the answers of grub-efi-amd64 failed' >&2"))},
        m.root_path(CHAIN_PROGRAM_PATH), 300s, m.tool_path(QStringLiteral("pkexec")));
    const auto [log, report] = run_directly({chain});
    EXPECT_TRUE(report.all_ok);
    EXPECT_TRUE(log.endsWith(output_dropped_message(6000000 - OutputLines::LIMIT, true) +
                             QStringLiteral("Setting the answers of grub-efi-amd64 failed\n[exit status 0]\n")))
        << log.right(300).toStdString();
    EXPECT_TRUE(report.steps.value(0).err.endsWith(QStringLiteral("Setting the answers of grub-efi-amd64 failed\n")));
}

TEST_F(RunnerTest, TheChainRunnerLogsAndReportsExactlyAsTheWindowsOwnRun)
{
    // Long enough for the late writer below on a loaded machine.
    window->runner().set_timeout(2000ms);
    CommandStep dependent = sh_step(QStringLiteral("edit fstab"), QStringLiteral("echo never"));
    dependent.only_after_success = true;
    const CommandSequence sequences[] = {
        every_kind_of_end(),
        {
            sh_step(QStringLiteral("back up fstab"), QStringLiteral("echo 'cp: No space left on device' >&2; exit 1")),
            dependent,
            sh_step(QStringLiteral("independent"), QStringLiteral("echo ran")),
        },
        {
            sh_step(QStringLiteral("hangs"), QStringLiteral("echo shown; printf half; exec sleep 30")),
            sh_step(QStringLiteral("late writer"), QStringLiteral("(sleep 0.3; echo late) & echo early")),
            sh_step(QStringLiteral("many lines"), QStringLiteral("seq 1 20000; seq 1 300 >&2")),
        },
    };
    for (const CommandSequence &steps : sequences) {
        SCOPED_TRACE(steps.front().description.toStdString());
        const auto [direct_log, direct_report] = run_directly(steps);
        const auto [chain_log, chain_report] = run_supervised(steps);
        EXPECT_EQ(chain_log, direct_log);
        EXPECT_EQ(chain_report.all_ok, direct_report.all_ok);
        ASSERT_EQ(chain_report.steps.size(), direct_report.steps.size());
        for (qsizetype i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(chain_report.steps[i].result, direct_report.steps[i].result) << i;
            EXPECT_EQ(chain_report.steps[i].code, direct_report.steps[i].code) << i;
            EXPECT_EQ(chain_report.steps[i].err, direct_report.steps[i].err) << i;
        }
    }
    // What the second and third sequences show.
    const QString log = log_text(*window);
    EXPECT_TRUE(log.contains(skipped_message(dependent)));
    EXPECT_FALSE(log.contains(QStringLiteral("never\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("ran\n[exit status 0]\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("shown\nhalf\nCommand timed out after 2s.\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("early\nlate\n[exit status 0]\n"))) << log.toStdString();
}

TEST_F(RunnerTest, OutputAppearsWhileTheCommandRuns)
{
    for (const bool chained : {false, true}) {
        SCOPED_TRACE(chained ? "chain runner" : "window's own run");
        done.clear();
        window->clear_log();
        const CommandSequence steps{
            sh_step(QStringLiteral("slow"), QStringLiteral("echo first; sleep 3; echo second"))};
        if (chained)
            window->runner().run_supervised(m.root_path(CHAIN_PROGRAM_PATH), steps,
                                            [this](const SequenceReport &report) { done.append(report.all_ok); });
        else
            window->runner().run_sequence(steps, [this](bool all_ok) { done.append(all_ok); });
        ASSERT_TRUE(wait_for_log(*window, QStringLiteral("first\n"), 2500ms));
        EXPECT_TRUE(window->runner().busy());
        EXPECT_FALSE(log_text(*window).contains(QStringLiteral("\nsecond\n")));
        ASSERT_TRUE(wait_until([this] { return !done.isEmpty(); }, 10s));
        EXPECT_TRUE(log_text(*window).endsWith(QStringLiteral("first\nsecond\n[exit status 0]\n")));
    }
}
