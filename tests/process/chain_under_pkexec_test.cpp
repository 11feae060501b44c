#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "exec/output_lines.h"
#include "exec/privileged_plan.h"
#include "exec/process.h"
#include "support/qt_printers.h"

using namespace std::chrono_literals;

namespace {

struct ChainRun {
    int status = -1;
    QString out;
    QString err;
};

// The real chain runner, started as pkexec starts its program: with nothing
// open above descriptor 2, so there is nobody to report to.
ChainRun run_as_pkexec_would(const CommandSequence &commands,
                             std::chrono::milliseconds timeout = std::chrono::milliseconds(5000))
{
    const CommandStep step = pkexec_chain_step(commands, QStringLiteral(OSTREL_CHAIN_PROGRAM), timeout);
    QProcess process;
    QStringList args{QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" 3>&-")};
    args << step.argv.mid(1);
    process.start(QStringLiteral("/bin/sh"), args);
    EXPECT_TRUE(process.waitForFinished(20000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

CommandStep sh(const QString &script)
{
    return {script, {QStringLiteral("/bin/sh"), QStringLiteral("-c"), script}};
}

} // namespace

// Without a report, the exit status is the only word on how the chain went:
// that of the first command that failed, as "a && b" in a shell gives it, and
// nothing after a failure runs.
TEST(ChainUnderPkexec, StopsAtTheFirstFailureWithItsExitStatus)
{
    const struct {
        const char *what;
        CommandSequence commands;
        int status;
        QString out;
        QString err;
    } cases[] = {
        {"all succeed", {sh(QStringLiteral("echo one")), sh(QStringLiteral("echo two"))}, 0, "one\ntwo\n", ""},
        {"the second fails",
         {sh(QStringLiteral("echo one")), sh(QStringLiteral("echo two; exit 5")), sh(QStringLiteral("echo three"))},
         5,
         "one\ntwo\n",
         ""},
        {"the first fails", {sh(QStringLiteral("exit 64")), sh(QStringLiteral("echo never"))}, 64, "", ""},
        {"killed by a signal", {sh(QStringLiteral("kill -9 $$")), sh(QStringLiteral("echo never"))}, 137, "", ""},
        {"a command that is missing",
         {{QStringLiteral("missing"), {QStringLiteral("ostrel-no-such-tool")}}, sh(QStringLiteral("echo never"))},
         127,
         "",
         "ostrel-chain: ostrel-no-such-tool: not found\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ChainRun run = run_as_pkexec_would(c.commands);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

// The clean-up runs after a failure, a missing command and a time-out alike;
// the exit status stays the first failure's, and a clean-up that fails after
// all went well is a failure too.
TEST(ChainUnderPkexec, TheCleanUpRunsWhateverHappenedBeforeIt)
{
    const CommandStep clean_up =
        clean_up_step(QStringLiteral("clean up"), {QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                                   QStringLiteral("echo cleaned")});
    const CommandStep failing_clean_up =
        clean_up_step(QStringLiteral("clean up"), {QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                                                   QStringLiteral("echo cleaned; exit 32")});
    const struct {
        const char *what;
        CommandSequence commands;
        std::chrono::milliseconds timeout;
        int status;
        QString out;
    } cases[] = {
        {"all succeed", {sh(QStringLiteral("echo one")), clean_up}, 5000ms, 0, "one\ncleaned\n"},
        {"the second fails",
         {sh(QStringLiteral("echo one")), sh(QStringLiteral("exit 5")), sh(QStringLiteral("echo never")), clean_up},
         5000ms,
         5,
         "one\ncleaned\n"},
        {"a command that is missing",
         {{QStringLiteral("missing"), {QStringLiteral("ostrel-no-such-tool")}}, clean_up},
         5000ms,
         127,
         "cleaned\n"},
        {"a time-out", {sh(QStringLiteral("sleep 30")), sh(QStringLiteral("echo never")), clean_up}, 300ms, 1,
         "cleaned\n"},
        {"the clean-up fails after a failure", {sh(QStringLiteral("exit 7")), failing_clean_up}, 5000ms, 7,
         "cleaned\n"},
        {"the clean-up fails alone", {sh(QStringLiteral("echo one")), failing_clean_up}, 5000ms, 32,
         "one\ncleaned\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ChainRun run = run_as_pkexec_would(c.commands, c.timeout);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
    }
}

// A command that outlives its time-out is stopped by the chain itself, which
// runs as root and so can; the log learns why from the standard error.
TEST(ChainUnderPkexec, ACommandPastItsTimeOutIsStoppedAndSaidSo)
{
    const ChainRun run = run_as_pkexec_would({sh(QStringLiteral("sleep 30")), sh(QStringLiteral("echo never"))},
                                             std::chrono::milliseconds(300));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, QString());
    EXPECT_EQ(run.err, QStringLiteral("ostrel-chain: /bin/sh did not end within 0.3s and was stopped\n"));
}

// A command that writes the boot path goes on past the time-out: the chain
// says that it waits, and its exit status is the command's own.
TEST(ChainUnderPkexec, ACommandThatWritesTheBootPathIsWaitedForNotStopped)
{
    CommandStep writer = sh(QStringLiteral("sleep 0.8; echo installed"));
    writer.writes_boot_path = true;
    const ChainRun run = run_as_pkexec_would({writer, sh(QStringLiteral("echo next"))}, std::chrono::milliseconds(300));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, QStringLiteral("installed\nnext\n"));
    EXPECT_EQ(run.err,
              QStringLiteral("ostrel-chain: /bin/sh is still running after 0.3s; it writes the boot path and is not "
                             "stopped: waiting for it up to 1800s more\n"));
}

// Time-outs outside their range are refused before anything runs: none would
// kill every command at once, one beyond a day overflows the clock.
TEST(ChainUnderPkexec, TimeOutsOutsideTheirRangeAreRefused)
{
    const struct {
        const char *timeout;
        const char *grace;
        QString err;
    } cases[] = {
        {"0", "10000", "ostrel-chain: the time-out must be from 1 to 86400000 ms, not 0\n"},
        {"9300000000000", "10000", "ostrel-chain: the time-out must be from 1 to 86400000 ms, not 9300000000000\n"},
        {"300000", "3600001", "ostrel-chain: the kill grace must be at most 3600000 ms, not 3600001\n"},
    };
    QTemporaryDir dir;
    const QString ran = dir.filePath(QStringLiteral("ran"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.timeout);
        QProcess process;
        process.start(QStringLiteral(OSTREL_CHAIN_PROGRAM),
                      {QString::fromLatin1(c.timeout), QString::fromLatin1(c.grace), QStringLiteral("run"),
                       QStringLiteral("3"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                       QStringLiteral(": > ") + ran});
        ASSERT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitCode(), 2);
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), c.err);
        EXPECT_FALSE(QFile::exists(ran));
    }
}

// A command that reopens its standard error by name writes on after what came
// before, instead of truncating the window's memory file from its start: the
// chain hands each command pipes. Run as the window runs pkexec's step, into
// memory files.
TEST(ChainUnderPkexec, AReopenedStandardErrorKeepsEveryLine)
{
    const CommandStep step = pkexec_chain_step(
        {sh(QStringLiteral("echo one >&2; echo 'ERROR: written through the name' > /dev/stderr; echo last >&2"))},
        QStringLiteral(OSTREL_CHAIN_PROGRAM), std::chrono::milliseconds(5000));
    QStringList argv{QStringLiteral("/bin/sh"), QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" 3>&-")};
    argv << step.argv.mid(1);
    const ProcessResult result = run_process(argv, {});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.err, QStringLiteral("one\nERROR: written through the name\nlast\n"));
}

// Without a report all commands share one step in the window: each keeps at
// most 4 MiB of a stream, so a flood from the first cannot push out what the
// next one says, nor the chain's own lines.
TEST(ChainUnderPkexec, EachCommandKeepsItsOwnShareOfTheOutput)
{
    const ChainRun run =
        run_as_pkexec_would({sh(QStringLiteral("yes 'grub-install: warning: flood' | head -c 6000000 >&2")),
                             sh(QStringLiteral("echo 'Setting the answers of grub-efi-amd64 failed' >&2")),
                             {QStringLiteral("missing"), {QStringLiteral("ostrel-no-such-tool")}}});
    EXPECT_EQ(run.status, 127);
    const QString dropped = output_dropped_message(6000000 - OutputLines::LIMIT, true);
    EXPECT_TRUE(run.err.endsWith(dropped + QStringLiteral("Setting the answers of grub-efi-amd64 failed\n"
                                                          "ostrel-chain: ostrel-no-such-tool: not found\n")))
        << run.err.right(400).toStdString();
    EXPECT_EQ(run.err.size(), OutputLines::LIMIT + dropped.size() + 90);
}
