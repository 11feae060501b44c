#include <gtest/gtest.h>

#include <optional>

#include <QFile>
#include <QPushButton>

#include "actions/internal_repair_plan.h"
#include "exec/privileged_plan.h"
#include "exec/shell_quote.h"
#include "support/confirmed_commands.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

// Button 4's own sequence, whose grub-install writes the boot path. A
// function: the plan's constants are not built before main().
CommandSequence button_4_steps()
{
    return reinstall_internal_sequence(QStringLiteral("/boot/efi"));
}

struct Privileged : ::testing::Test {
    ScenarioMachine m;
    QList<bool> done;

    void SetUp() override
    {
        m.link_real(QStringLiteral("sh"));
        m.make_dir(QStringLiteral("/sys/firmware/efi"));
    }

    OnDone record(Ostrel &window)
    {
        return [this, &window](bool all_ok) {
            window.announce_done(all_ok);
            done.append(all_ok);
        };
    }

    QString run(Ostrel &window, const CommandSequence &steps)
    {
        settle();
        const QString before = log_text(window);
        window.run_privileged(steps, record(window));
        EXPECT_TRUE(wait_until([this] { return !done.isEmpty(); }));
        settle();
        return m.unrooted(log_text(window).mid(before.size()));
    }

    // Button 4's two commands as a normal user, grub-install failing: the log they add.
    QString run_button_4_whose_install_fails()
    {
        m.stub(QStringLiteral("grub-install"), {}, "grub-install: error: cannot find EFI directory.\n", 1);
        m.stub(QStringLiteral("update-grub"));
        m.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
        m.use();
        Ostrel window(m.machine(1000));
        return run(window, button_4_steps());
    }
};

} // namespace

TEST(ConfirmationText, ListsEachCommandThenTheExplanation)
{
    EXPECT_EQ(confirmation_text({{QStringLiteral("update-grub")}}, {}),
              QStringLiteral("This will run:\n\n  $ update-grub\n\nProceed?"));
    EXPECT_EQ(confirmation_text({{QStringLiteral("a"), QStringLiteral("x y")}, {QStringLiteral("b")}},
                                QStringLiteral("Why.")),
              QStringLiteral("This will run:\n\n  $ a 'x y'\n  $ b\n\nWhy.\n\nProceed?"));
}

TEST(PkexecStep, JoinsDescriptionsAndRenderedCommands)
{
    const CommandStep step = pkexec_step({{QStringLiteral("one"), {QStringLiteral("a")}},
                                          {QStringLiteral("two"), {QStringLiteral("b"), QStringLiteral("it's")}},
                                          {QStringLiteral("three"), {QStringLiteral("c")}}});
    EXPECT_EQ(step.description, QStringLiteral("As root (pkexec): one; two; three"));
    EXPECT_EQ(step.argv, (QStringList{"/usr/bin/pkexec", "/bin/sh", "-c", "a && b 'it'\"'\"'s' && c"}));
}

TEST_F(Privileged, AsNormalUserOneStepShowsTheExactHeaderAndStopsAtTheFirstFailure)
{
    const QString added = run_button_4_whose_install_fails();
    EXPECT_EQ(added, QStringLiteral(
                         "\n### As root (pkexec): grub-install (internal ESP); update-grub\n"
                         "$ /usr/bin/pkexec /usr/libexec/ostrel/ostrel-chain 300000 10000 boot-path run 3 grub-install "
                         "--efi-directory=/boot/efi --bootloader-id=ubuntu run-after-success 1 update-grub\n"
                         "grub-install: error: cannot find EFI directory.\n[exit status 1]\n"
                         "\n[ !! ] Finished, but with errors -- review the log above before rebooting.\n\n"));
    EXPECT_EQ(m.calls(), (QList<QStringList>{
                             chain_call(m, {{"grub-install", "--efi-directory=/boot/efi", "--bootloader-id=ubuntu"},
                                            {"update-grub"}}),
                             {"grub-install", "--efi-directory=/boot/efi", "--bootloader-id=ubuntu"},
                         }));
    EXPECT_EQ(done, QList<bool>{false});
}

// Built and run from its own folder, Ostrel has no chain runner at the
// installed path, where our polkit action names it: pkexec then runs the shell.
TEST_F(Privileged, WithoutTheInstalledRunnerTheShellChainsTheCommands)
{
    m.remove_installed_chain();
    const QString added = run_button_4_whose_install_fails();
    EXPECT_EQ(added,
              QStringLiteral("\n### As root (pkexec): grub-install (internal ESP); update-grub\n"
                             "$ /usr/bin/pkexec /bin/sh -c 'grub-install --efi-directory=/boot/efi "
                             "--bootloader-id=ubuntu && update-grub'\n"
                             "grub-install: error: cannot find EFI directory.\n[exit status 1]\n"
                             "\n[ !! ] Finished, but with errors -- review the log above before rebooting.\n\n"));
    EXPECT_EQ(m.calls(), (QList<QStringList>{
                             {"pkexec", "/bin/sh", "-c",
                              "grub-install --efi-directory=/boot/efi --bootloader-id=ubuntu && update-grub"},
                             {"grub-install", "--efi-directory=/boot/efi", "--bootloader-id=ubuntu"},
                         }));
    EXPECT_EQ(done, QList<bool>{false});
}

TEST_F(Privileged, DismissedPasswordDialogEndsWithTheErrorNotice)
{
    m.stub(QStringLiteral("grub-install"));
    m.stub(QStringLiteral("update-grub"));
    m.stub(QStringLiteral("pkexec"), {}, "Error executing command as another user: Request dismissed\n", 126);
    m.use();
    Ostrel window(m.machine(1000));
    const QString added = run(window, button_4_steps());
    EXPECT_TRUE(added.endsWith(
        QStringLiteral("Request dismissed\n[exit status 126]\n"
                       "\n[ !! ] Finished, but with errors -- review the log above before rebooting.\n\n")));
    EXPECT_EQ(done, QList<bool>{false});
    EXPECT_TRUE(m.calls_of(QStringLiteral("grub-install")).isEmpty());
    EXPECT_EQ(fragment_with(window, QStringLiteral(
                                        "[ !! ] Finished, but with errors -- review the log above before rebooting."))
                  ->colour,
              QStringLiteral("#a40000"));
}

TEST_F(Privileged, AsRootEachCommandIsItsOwnStepAndAFailureStopsNothing)
{
    m.stub(QStringLiteral("grub-install"), {}, "failed\n", 1);
    m.stub(QStringLiteral("update-grub"), "Generating grub configuration file ...\n");
    m.stub(QStringLiteral("pkexec"));
    m.use();
    Ostrel window(m.machine(0));
    const QString added = run(window, button_4_steps());
    EXPECT_EQ(added, QStringLiteral(
                         "\n### grub-install (internal ESP)\n"
                         "$ grub-install --efi-directory=/boot/efi --bootloader-id=ubuntu\nfailed\n[exit status 1]\n"
                         "\n### update-grub\n$ update-grub\nGenerating grub configuration file ...\n[exit status 0]\n"
                         "\n[ !! ] Finished, but with errors -- review the log above before rebooting.\n\n"));
    EXPECT_TRUE(m.calls_of(QStringLiteral("pkexec")).isEmpty());
    EXPECT_EQ(done, QList<bool>{false});
}

TEST_F(Privileged, SuccessNoticeHasItsOwnLook)
{
    m.stub(QStringLiteral("grub-install"));
    m.stub(QStringLiteral("update-grub"));
    m.use();
    Ostrel window(m.machine(0)); // root: pkexec is never needed, so its absence is no matter
    const QString added = run(window, button_4_steps());
    EXPECT_TRUE(added.endsWith(QStringLiteral("[exit status 0]\n\n[ OK ] Changes written, process complete.\n\n")));
    EXPECT_EQ(done, QList<bool>{true});
    const auto notice = fragment_with(window, QStringLiteral("[ OK ] Changes written, process complete."));
    EXPECT_EQ(notice->colour, QStringLiteral("#0044cc"));
    EXPECT_TRUE(notice->bold);
    EXPECT_EQ(notice->point_size, 12);
}

TEST_F(Privileged, NormalUserWithoutPkexecGetsTheErrorDialogAndNothingRuns)
{
    m.stub(QStringLiteral("grub-install"));
    m.stub(QStringLiteral("update-grub"));
    m.use();
    Ostrel window(m.machine(1000));
    settle();
    const QString before = log_text(window);
    DialogAnswers answers;
    answers.press(QMessageBox::Ok);
    window.run_privileged(button_4_steps(), record(window));
    settle();
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].kind, QStringLiteral("critical"));
    EXPECT_EQ(answers.seen()[0].title, QStringLiteral("Ostrel vers " OSTREL_VERSION));
    EXPECT_EQ(answers.seen()[0].text, QStringLiteral("pkexec is not installed and you are not root.\n"
                                                     "Either install policykit-1 or launch this tool with sudo."));
    EXPECT_TRUE(done.isEmpty());
    EXPECT_TRUE(m.calls().isEmpty());
    EXPECT_EQ(log_text(window), before);
    EXPECT_TRUE(window.buttons().front()->isEnabled());
}

TEST_F(Privileged, AHostileShEarlyOnThePathNeverReceivesRoot)
{
    // Like the real pkexec, this one looks a program without a slash up on the
    // caller's PATH, where anything running as the user can put its own "sh".
    m.stub_script(QStringLiteral("pkexec"),
                  "prog=$1; shift\ncase $prog in */*) ;; *) prog=$(command -v \"$prog\") ;; esac\n"
                  "exec \"$prog\" \"$@\"\n");
    m.remove_installed_chain();
    m.stub_script(QStringLiteral("sh"),
                  ": > " + shell_quote(m.root_path(QStringLiteral("/hostile-sh-ran"))).toUtf8() + "\n");
    m.stub(QStringLiteral("update-grub"));
    m.use();
    Ostrel window(m.machine(1000));
    const QString logged = run(window, {{QStringLiteral("update-grub"), {QStringLiteral("update-grub")}}});
    EXPECT_TRUE(logged.contains(QStringLiteral("$ /usr/bin/pkexec /bin/sh -c update-grub\n"))) << logged.toStdString();
    EXPECT_FALSE(QFile::exists(m.root_path(QStringLiteral("/hostile-sh-ran"))));
    EXPECT_TRUE(m.calls_of(QStringLiteral("sh")).isEmpty());
    EXPECT_EQ(m.calls_of(QStringLiteral("update-grub")), QList<QStringList>{{"update-grub"}});
    EXPECT_EQ(done, QList<bool>{true});
}

// Anything running as the user can put a "pkexec" early on the PATH; the one
// that receives the script is always the one at /usr/bin/pkexec.
TEST_F(Privileged, APkexecOnThePathNeverReceivesTheScript)
{
    m.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
    const QString trap_ran = m.root_path(QStringLiteral("/path-pkexec-ran"));
    QFile trap(m.bin_dir() + QStringLiteral("/pkexec"));
    ASSERT_TRUE(trap.open(QIODevice::WriteOnly));
    trap.write("#!/bin/sh\n: > " + shell_quote(trap_ran).toUtf8() + "\nexec \"$@\"\n");
    trap.close();
    trap.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    m.stub(QStringLiteral("update-grub"));
    m.use();
    Ostrel window(m.machine(1000));
    const QString logged = run(window, {{QStringLiteral("update-grub"), {QStringLiteral("update-grub")}}});
    EXPECT_TRUE(logged.contains(QStringLiteral("$ /usr/bin/pkexec /usr/libexec/ostrel/ostrel-chain 300000 10000 run 1 "
                                               "update-grub\n")))
        << logged.toStdString();
    EXPECT_FALSE(QFile::exists(trap_ran));
    EXPECT_EQ(m.calls_of(QStringLiteral("update-grub")), QList<QStringList>{{"update-grub"}});
    EXPECT_EQ(done, QList<bool>{true});
}

// The route is decided by root and pkexec alone; a missing tool is then
// reported by whoever starts it: the chain runner, as root or under pkexec.
TEST_F(Privileged, EveryRouteWithAndWithoutTheTool)
{
    const CommandSequence steps{{QStringLiteral("update-grub"), {QStringLiteral("update-grub")}}};
    const struct {
        bool is_root;
        bool pkexec_found;
        bool tool_found;
        QString log_contains;     // empty: nothing may be logged
        std::optional<bool> done; // nullopt: the action must not run at all
        int dialogs;
    } cases[] = {
        {true, true, true, QStringLiteral("\n### update-grub\n$ update-grub\n[exit status 0]\n"), true, 0},
        {true, false, true, QStringLiteral("\n### update-grub\n$ update-grub\n[exit status 0]\n"), true, 0},
        {true, true, false, QStringLiteral("Command not found: update-grub\n"), false, 0},
        {true, false, false, QStringLiteral("Command not found: update-grub\n"), false, 0},
        {false, true, true,
         QStringLiteral("$ /usr/bin/pkexec /usr/libexec/ostrel/ostrel-chain 300000 10000 run 1 update-grub\n"
                        "[exit status 0]\n"),
         true, 0},
        {false, true, false, QStringLiteral("ostrel-chain: update-grub: not found\n[exit status 127]\n"), false, 0},
        {false, false, true, QString(), std::nullopt, 1},
        {false, false, false, QString(), std::nullopt, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "root " << c.is_root << ", pkexec " << c.pkexec_found << ", tool "
                                        << c.tool_found);
        ScenarioMachine machine;
        machine.link_real(QStringLiteral("sh"));
        machine.make_dir(QStringLiteral("/sys/firmware/efi"));
        if (c.pkexec_found)
            machine.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
        if (c.tool_found)
            machine.stub(QStringLiteral("update-grub"));
        machine.use();
        Ostrel window(machine.machine(c.is_root ? 0 : 1000));
        settle();
        const QString before = log_text(window);
        DialogAnswers answers;
        answers.press(QMessageBox::Ok);
        done.clear();
        window.run_privileged(steps, record(window));
        if (c.done) {
            EXPECT_TRUE(wait_until([this] { return !done.isEmpty(); }));
        }
        settle();
        const QString added = machine.unrooted(log_text(window).mid(before.size()));
        // Compared by hand: Qt 6.4's == on two empty QLists passes memcmp a null pointer.
        EXPECT_EQ(done.size(), c.done ? 1 : 0);
        if (c.done && !done.isEmpty()) {
            EXPECT_EQ(done.first(), *c.done);
        }
        EXPECT_EQ(answers.seen().size(), c.dialogs);
        if (c.log_contains.isEmpty()) {
            EXPECT_TRUE(added.isEmpty()) << added.toStdString();
        } else {
            EXPECT_TRUE(added.contains(c.log_contains)) << added.toStdString();
        }
        EXPECT_EQ(machine.calls_of(QStringLiteral("update-grub")).size(), c.tool_found && c.done ? 1 : 0);
    }
}
