#include <gtest/gtest.h>

#include "actions/dead_entries_plan.h"
#include "exec/shell_quote.h"
#include "support/captured_state.h"
#include "support/confirmed_commands.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

const QString GUID = QStringLiteral("-8be4df61-93ca-11d2-aa0d-00e098032b8c");

// A captured machine as a normal user: its efibootmgr lists the entries and
// takes -B; mkdir and cp are stubs that record their arguments, so nothing is
// written outside the scenario.
void firmware_machine(ScenarioMachine &m, const char *state)
{
    build_captured_state(m, QString::fromLatin1(state), true);
    m.stub_script(
        QStringLiteral("efibootmgr"),
        "[ \"$1\" = -b ] && exit 0\nexec /bin/cat " +
            shell_quote(captured_state_dir(QString::fromLatin1(state)) + QStringLiteral("efibootmgr-v.txt")).toUtf8() +
            "\n");
    m.stub(QStringLiteral("mkdir"));
    m.stub(QStringLiteral("cp"));
    m.link_real(QStringLiteral("sh"));
    m.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
}

QList<QStringList> changing_calls(const ScenarioMachine &m)
{
    QList<QStringList> calls;
    for (const QStringList &call : m.calls()) {
        const QString &tool = call.value(0);
        if (tool == QLatin1String("mkdir") || tool == QLatin1String("cp") ||
            (tool == QLatin1String("efibootmgr") && call.contains(QStringLiteral("-B"))))
            calls << call;
    }
    return calls;
}

// The captured machine with one entry whose disk is detached (Boot0007 old-usb).
TEST(DeadEntries, RunsExactlyTheConfirmedCommandsThroughOnePkexec)
{
    ScenarioMachine m;
    firmware_machine(m, "entry-disk-detached");
    Ostrel window(m.machine(1000));
    settle();
    DialogAnswers answers;
    answers.press(QMessageBox::Yes);
    window.action_remove_dead_entries();
    ASSERT_TRUE(wait_until([&answers] { return answers.all_used(); }));
    ASSERT_TRUE(wait_idle(window));

    ASSERT_EQ(answers.seen().size(), 1);
    const SeenDialog &confirmation = answers.seen()[0];
    EXPECT_EQ(confirmation.kind, QStringLiteral("question"));
    EXPECT_EQ(confirmation.title, dead_entries_title());
    const QList<QStringList> elevated = m.calls_of(QStringLiteral("pkexec"));
    ASSERT_EQ(elevated.size(), 1);
    const ElevatedCommands chain = elevated_commands(elevated.first());
    EXPECT_EQ(chain.commands, shown_commands(confirmation));
    EXPECT_TRUE(chain.stops_at_failure);
    EXPECT_EQ(run_as_root(m), shown_commands(confirmation));

    const QStringList shown = shown_commands(confirmation);
    ASSERT_EQ(shown.size(), 5) << shown.join(QLatin1Char('\n')).toStdString();
    const QString folder = shown.at(1).mid(6);
    EXPECT_TRUE(folder.startsWith(QStringLiteral("/var/backups/ostrel/nvram-"))) << folder.toStdString();
    const QString vars = QStringLiteral("/sys/firmware/efi/efivars/");
    EXPECT_EQ(changing_calls(m),
              (QList<QStringList>{{"mkdir", "-p", "/var/backups/ostrel"},
                                  {"mkdir", folder},
                                  {"cp", "--preserve=all", vars + "BootOrder" + GUID, folder + "/BootOrder" + GUID},
                                  {"cp", "--preserve=all", vars + "Boot0007" + GUID, folder + "/Boot0007" + GUID},
                                  {"efibootmgr", "-b", "0007", "-B"}}));
    const QString restore = QStringLiteral("  sudo dd if=") + folder + "/Boot0007" + GUID + " of=" + vars + "Boot0007" +
                            GUID + " bs=1M conv=excl\n";
    EXPECT_TRUE(confirmation.text.contains(restore)) << confirmation.text.toStdString();
    EXPECT_TRUE(log_text(window).contains(QStringLiteral("The removed entries' firmware variables are saved in ") +
                                          folder + QStringLiteral(".\n")));
}

TEST(DeadEntries, NoRunsNothing)
{
    ScenarioMachine m;
    firmware_machine(m, "entry-disk-detached");
    Ostrel window(m.machine(1000));
    settle();
    DialogAnswers answers;
    answers.press(QMessageBox::No);
    window.action_remove_dead_entries();
    ASSERT_TRUE(wait_until([&answers] { return answers.all_used(); }));
    settle();
    ASSERT_EQ(answers.seen().size(), 1);
    EXPECT_EQ(answers.seen()[0].title, dead_entries_title());
    EXPECT_TRUE(m.calls_of(QStringLiteral("pkexec")).isEmpty());
    EXPECT_TRUE(changing_calls(m).isEmpty());
}

struct NothingCase {
    const char *what;
    const char *state;
    QByteArray efibootmgr; // a stub script, or empty for the captured listing
    QString kind;
    QString text;
};

// Nothing to remove, or nothing known: a dialog says why, and nothing is asked or run.
TEST(DeadEntries, OffersNothingWhenNothingIsDeadOrTheListingIsUnread)
{
    const QList<NothingCase> cases{
        {"all attached",
         "healthy-internal",
         {},
         "information",
         "No firmware entry needs removing: every entry that names a partition starts one on an attached drive, and "
         "no two entries are exact copies of each other. Nothing was changed."},
        {"listing unread", "entry-disk-detached",
         "echo 'EFI variables are not supported on this system.' >&2\nexit 2\n", "critical",
         "The firmware's boot entries could not be read (efibootmgr -v exited with status 2, saying: EFI variables "
         "are not supported on this system.), so none can be judged. Nothing was changed."}};
    for (const NothingCase &c : cases) {
        SCOPED_TRACE(c.what);
        ScenarioMachine m;
        firmware_machine(m, c.state);
        if (!c.efibootmgr.isEmpty())
            m.stub_script(QStringLiteral("efibootmgr"), c.efibootmgr);
        Ostrel window(m.machine(1000));
        settle();
        DialogAnswers answers;
        answers.press(QMessageBox::Ok);
        window.action_remove_dead_entries();
        settle();
        ASSERT_EQ(answers.seen().size(), 1);
        EXPECT_EQ(answers.seen()[0].kind, c.kind);
        EXPECT_EQ(answers.seen()[0].text, c.text);
        EXPECT_TRUE(m.calls_of(QStringLiteral("pkexec")).isEmpty());
        EXPECT_TRUE(changing_calls(m).isEmpty());
    }
}

} // namespace
