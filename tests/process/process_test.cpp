#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "exec/process.h"
#include "exec/shell_quote.h"
#include "exec/which.h"

using namespace std::chrono_literals;
using Outcome = ProcessResult::Outcome;

namespace {

ProcessResult sh(const QString &script, std::optional<std::chrono::milliseconds> timeout = std::nullopt)
{
    ProcessOptions options;
    options.timeout = timeout;
    return run_process({QStringLiteral("sh"), QStringLiteral("-c"), script}, options);
}

int open_fd_count()
{
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

int thread_count()
{
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::NoDotAndDotDot | QDir::Dirs).size());
}

// True once this process has no child left, zombie or running: the
// background reaper has collected what we stopped waiting for.
bool every_child_reaped_within(int limit_ms)
{
    QElapsedTimer clock;
    clock.start();
    int status;
    while (::waitpid(-1, &status, WNOHANG) != -1 && clock.elapsed() < limit_ms)
        QThread::msleep(20);
    return errno == ECHILD;
}

// The state letter of a process's stat line; 0 when there is no such process.
char process_state(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const QByteArray state = line.mid(line.lastIndexOf(')') + 2, 1);
    return state.isEmpty() ? char(0) : state.at(0);
}

} // namespace

TEST(Process, ReportsExitStatusesAndKeepsTheStreamsApart)
{
    const struct {
        QString script;
        int code;
        QString out;
        QString err;
    } cases[] = {
        {QStringLiteral("true"), 0, {}, {}},
        {QStringLiteral("false"), 1, {}, {}},
        {QStringLiteral("exit 3"), 3, {}, {}},
        {QStringLiteral("echo e >&2; echo o; echo e2 >&2"), 0, QStringLiteral("o\n"), QStringLiteral("e\ne2\n")},
        {QStringLiteral("printf 'no newline'"), 0, QStringLiteral("no newline"), {}},
        {QStringLiteral("kill -9 $$"), -9, {}, {}},
        {QStringLiteral("kill -TERM $$"), -15, {}, {}},
    };
    for (const auto &c : cases) {
        const ProcessResult r = sh(c.script);
        SCOPED_TRACE(c.script.toStdString());
        EXPECT_EQ(r.outcome, Outcome::Exited);
        EXPECT_EQ(r.code, c.code);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
    }
}

TEST(Process, TellsNotFoundApartFromOtherStartFailures)
{
    EXPECT_EQ(run_process({QStringLiteral("ostrel-no-such-tool")}).outcome, Outcome::NotFound);
    EXPECT_EQ(run_process({QStringLiteral("/nonexistent/tool")}).outcome, Outcome::NotFound);

    QTemporaryDir dir;
    const QString not_executable = dir.filePath(QStringLiteral("plain"));
    QFile(not_executable).open(QIODevice::WriteOnly);
    const ProcessResult denied = run_process({not_executable});
    EXPECT_EQ(denied.outcome, Outcome::StartFailed);
    EXPECT_FALSE(denied.failure.isEmpty());

    // Found, but its interpreter is missing: the kernel says ENOENT all the same.
    const QString script = dir.filePath(QStringLiteral("script"));
    QFile file(script);
    file.open(QIODevice::WriteOnly);
    file.write("#!/nonexistent/interpreter\n");
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(run_process({script}).outcome, Outcome::StartFailed);
}

TEST(Process, DecodesOutputAndNormalisesLineEnds)
{
    EXPECT_EQ(sh(QStringLiteral("printf 'a\\r\\nb\\rc\\n\\r\\n'")).out, QStringLiteral("a\nb\nc\n\n"));
    EXPECT_EQ(sh(QStringLiteral("printf '\\303\\251t\\303\\251'")).out, QStringLiteral("\u00e9t\u00e9"));
    // Bytes that are not UTF-8 become replacement characters, the rest survives.
    const ProcessResult bad = sh(QStringLiteral("printf 'ok \\377\\376 \\303 end\\n' >&2"));
    EXPECT_EQ(bad.outcome, Outcome::Exited);
    EXPECT_TRUE(bad.err.startsWith(QStringLiteral("ok ")));
    EXPECT_TRUE(bad.err.endsWith(QStringLiteral(" end\n")));
    EXPECT_TRUE(bad.err.contains(QChar(0xFFFD)));
}

TEST(Process, DrainsMegabytesOnBothStreamsWithoutDeadlock)
{
    // 4 MiB on each stream, interleaved: far beyond a pipe's buffer.
    const ProcessResult r = sh(QStringLiteral("head -c 4194304 /dev/zero | tr '\\0' o & "
                                              "head -c 4194304 /dev/zero | tr '\\0' e >&2; wait"),
                               20s);
    ASSERT_EQ(r.outcome, Outcome::Exited);
    EXPECT_EQ(r.out.size(), 4194304);
    EXPECT_EQ(r.err.size(), 4194304);
    EXPECT_EQ(r.out.count(QLatin1Char('o')), 4194304);
}

TEST(Process, KillsTheWholeGroupAtTheDeadlineAndReapsIt)
{
    QElapsedTimer clock;
    clock.start();
    // A script whose own child would otherwise run on after the time-out.
    ProcessOptions options;
    options.timeout = 300ms;
    QByteArray grandchild;
    options.on_output = [&grandchild](OutputChannel channel, const QByteArray &bytes) {
        if (channel == OutputChannel::Err)
            grandchild += bytes;
    };
    const ProcessResult r = run_process({QStringLiteral("sh"), QStringLiteral("-c"),
                                         QStringLiteral("sleep 30 & echo $! >&2; echo partial; sleep 30")},
                                        options);
    EXPECT_EQ(r.outcome, Outcome::TimedOut);
    EXPECT_LT(clock.elapsed(), 5000);
    const pid_t sleeper = grandchild.trimmed().toInt();
    ASSERT_GT(sleeper, 0);
    const char state = process_state(sleeper);
    EXPECT_TRUE(state == 0 || state == 'Z') << "the time-out left the script's own child running: " << state;
    int status;
    EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST(Process, RunsInASessionOfItsOwn)
{
    // Fields 1 and 6 of its stat line: its process id and its session's.
    const ProcessResult r = sh(QStringLiteral("set -- $(sed 's/.*) //' /proc/$$/stat); echo $$ $4"));
    ASSERT_EQ(r.outcome, Outcome::Exited);
    const QStringList ids = r.out.trimmed().split(QLatin1Char(' '));
    ASSERT_EQ(ids.size(), 2) << r.out.toStdString();
    EXPECT_EQ(ids[0], ids[1]);
}

TEST(Process, ReadsWhatTheCommandsOwnChildrenWriteAfterItEnded)
{
    const ProcessResult r = sh(QStringLiteral("(sleep 0.4; echo late; echo late-err >&2) & echo early"));
    ASSERT_EQ(r.outcome, Outcome::Exited);
    EXPECT_EQ(r.out, QStringLiteral("early\nlate\n"));
    EXPECT_EQ(r.err, QStringLiteral("late-err\n"));
    EXPECT_FALSE(r.left_running);
}

TEST(Process, HandsOverOutputWhileTheChildRuns)
{
    ProcessOptions options;
    QElapsedTimer clock;
    clock.start();
    qint64 first_at = -1;
    QByteArray out;
    options.on_output = [&](OutputChannel channel, const QByteArray &bytes) {
        if (channel != OutputChannel::Out)
            return;
        if (first_at < 0)
            first_at = clock.elapsed();
        out += bytes;
    };
    const ProcessResult r =
        run_process({QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("echo one; sleep 1; echo two")},
                    options);
    ASSERT_EQ(r.outcome, Outcome::Exited);
    EXPECT_EQ(out, "one\ntwo\n");
    EXPECT_TRUE(r.out.isEmpty()) << "handed over, not kept";
    EXPECT_GE(first_at, 0);
    EXPECT_LT(first_at, clock.elapsed() - 500);
}

TEST(Process, AGrandchildThatRunsOnHoldsTheStepOnlyForALittleWhile)
{
    ProcessOptions options;
    options.linger = 500ms;
    QElapsedTimer clock;
    clock.start();
    const ProcessResult r = run_process({QStringLiteral("sh"), QStringLiteral("-c"),
                                         QStringLiteral("echo started; sleep 1000 & echo $! >&2; exit 4")},
                                        options);
    EXPECT_EQ(r.outcome, Outcome::Exited);
    EXPECT_EQ(r.code, 4);
    EXPECT_EQ(r.out, QStringLiteral("started\n"));
    EXPECT_TRUE(r.left_running);
    EXPECT_LT(clock.elapsed(), 3000);
    ::kill(r.err.trimmed().toInt(), SIGKILL);

    // And with a deadline that the grandchild would outlive: it is not killed.
    options.timeout = 60s;
    clock.restart();
    const ProcessResult with_deadline =
        run_process({QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("sleep 1000 & echo $! >&2")}, options);
    EXPECT_EQ(with_deadline.outcome, Outcome::Exited);
    EXPECT_TRUE(with_deadline.left_running);
    EXPECT_LT(clock.elapsed(), 3000);
    const pid_t sleeper = with_deadline.err.trimmed().toInt();
    EXPECT_EQ(::kill(sleeper, 0), 0);
    ::kill(sleeper, SIGKILL);
}

TEST(Process, ARefusedKillIsAFailureNotAHang)
{
    ProcessOptions options;
    options.timeout = 200ms;
    // The refusal a child that became root under pkexec would give us.
    options.send_signal = [](pid_t, int) {
        errno = EPERM;
        return -1;
    };
    QElapsedTimer clock;
    clock.start();
    const ProcessResult r = run_process({QStringLiteral("sleep"), QStringLiteral("1")}, options);
    EXPECT_EQ(r.outcome, Outcome::KillFailed);
    EXPECT_TRUE(r.failure.contains(QStringLiteral("Operation not permitted"))) << r.failure.toStdString();
    EXPECT_LT(clock.elapsed(), 900);
    // The child ends on its own a moment later and is reaped in the background.
    EXPECT_TRUE(every_child_reaped_within(5000));
}

TEST(Process, InheritsStandardInput)
{
    const QString ours = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/0"));
    const ProcessResult r = run_process({QStringLiteral("readlink"), QStringLiteral("/proc/self/fd/0")});
    ASSERT_EQ(r.outcome, Outcome::Exited);
    EXPECT_EQ(r.out.trimmed(), ours);
}

TEST(Process, LeaksNoDescriptorThreadOrZombieOverAThousandSteps)
{
    const int fds = open_fd_count();
    const int threads = thread_count();
    for (int i = 0; i < 1000; ++i) {
        const ProcessResult r = run_process({QStringLiteral("true")});
        ASSERT_EQ(r.outcome, Outcome::Exited);
        if (i % 100 == 0)
            run_process({QStringLiteral("ostrel-no-such-tool")});
    }
    EXPECT_EQ(open_fd_count(), fds);
    EXPECT_EQ(thread_count(), threads);
    int status;
    EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
}

TEST(Process, ARefusedKillCanBeWaitedForUntilTheRealEnd)
{
    ProcessOptions options;
    options.timeout = 200ms;
    options.send_signal = [](pid_t, int) {
        errno = EPERM;
        return -1;
    };
    int reported = 0;
    options.on_kill_refused = [&reported](const QString &) { ++reported; };
    const ProcessResult waited = run_process({QStringLiteral("sh"), QStringLiteral("-c"),
                                              QStringLiteral("sleep 0.7; echo late; echo warn >&2; exit 3")},
                                             options);
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(waited.outcome, Outcome::Exited);
    EXPECT_TRUE(waited.outlived_deadline);
    EXPECT_EQ(waited.code, 3);
    EXPECT_EQ(waited.out, QStringLiteral("late\n"));
    EXPECT_EQ(waited.err, QStringLiteral("warn\n"));
}

// A command that writes the boot path is never killed at its deadline: it is
// waited for far longer, and a command still running then is left running.
TEST(Process, ACommandGivenPatienceIsWaitedForAndNeverKilled)
{
    ProcessOptions options;
    options.timeout = 200ms;
    options.patience = 5s;
    int waiting = 0;
    options.on_patience = [&waiting] { ++waiting; };
    const ProcessResult waited =
        run_process({QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("sleep 0.7; echo copied")}, options);
    EXPECT_EQ(waiting, 1);
    EXPECT_EQ(waited.outcome, Outcome::Exited);
    EXPECT_TRUE(waited.outlived_deadline);
    EXPECT_EQ(waited.code, 0);
    EXPECT_EQ(waited.out, QStringLiteral("copied\n"));

    // Past the patience too: left running, and it still finishes its work.
    QTemporaryDir dir;
    const QString done = dir.filePath(QStringLiteral("done"));
    options.timeout = 100ms;
    options.patience = 300ms;
    const ProcessResult left =
        run_process({QStringLiteral("sh"), QStringLiteral("-c"), QStringLiteral("sleep 1; : > ") + shell_quote(done)},
                    options);
    EXPECT_EQ(waiting, 2);
    EXPECT_EQ(left.outcome, Outcome::Abandoned);
    EXPECT_FALSE(QFile::exists(done));
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(done) && clock.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(done)) << "the command was stopped";
}

TEST(Process, AKilledChildThatDoesNotEndIsNotWaitedForForEver)
{
    // A child stuck in the kernel survives SIGKILL; a kill that is "sent" but
    // never delivered looks the same from here.
    ProcessOptions options;
    options.timeout = 200ms;
    options.kill_grace = 300ms;
    pid_t victim = -1;
    options.send_signal = [&victim](pid_t pid, int) {
        victim = pid;
        return 0;
    };
    QElapsedTimer clock;
    clock.start();
    const ProcessResult r = run_process({QStringLiteral("sleep"), QStringLiteral("30")}, options);
    EXPECT_EQ(r.outcome, Outcome::Stuck);
    EXPECT_FALSE(r.failure.isEmpty());
    EXPECT_LT(clock.elapsed(), 3000);
    // The whole group was to be killed.
    ASSERT_LT(victim, 0);
    ::kill(victim, SIGKILL); // the background reaper collects it
    EXPECT_TRUE(every_child_reaped_within(5000));
}

TEST(Process, LookupAgreesWithWhichWhenPathIsUnsetOrEmpty)
{
    QTemporaryDir dir;
    const QString tool = dir.filePath(QStringLiteral("ostrel-here"));
    QFile file(tool);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\necho here\n");
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString old_dir = QDir::currentPath();
    QDir::setCurrent(dir.path());
    const QByteArray saved = qgetenv("PATH");

    struct Case {
        const char *name;
        std::optional<QByteArray> path; // nullopt: unset
        const char *tool;
    };
    const Case cases[] = {
        {"unset: the system's default path", std::nullopt, "sh"},
        {"unset: not the current directory", std::nullopt, "ostrel-here"},
        {"empty: the current directory", QByteArray(""), "ostrel-here"},
        {"empty: nothing else", QByteArray(""), "sh"},
        {"a leading empty element", QByteArray(":/nonexistent"), "ostrel-here"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.path)
            qputenv("PATH", *c.path);
        else
            qunsetenv("PATH");
        const bool found = which(QString::fromLatin1(c.tool));
        const ProcessResult r =
            run_process({QString::fromLatin1(c.tool), QStringLiteral("-c"), QStringLiteral("true")});
        EXPECT_EQ(found, r.outcome == Outcome::Exited) << "which says " << found;
        EXPECT_TRUE(r.outcome == Outcome::Exited || r.outcome == Outcome::NotFound);
    }
    qputenv("PATH", saved);
    QDir::setCurrent(old_dir);
}

// The child half of AChildWritesOnAfterTheProgramIsGone: starts a writer and
// waits for it, until the parent kills this process.
TEST(Outliving, DISABLED_ChildStartsAWriter)
{
    const QString mark = qEnvironmentVariable("OSTREL_TEST_MARK");
    run_process({QStringLiteral("sh"), QStringLiteral("-c"),
                 QStringLiteral(": > \"$OSTREL_TEST_MARK.started\"; sleep 0.8; seq 1 20000; seq 1 20000 >&2; "
                                ": > \"$OSTREL_TEST_MARK\"")});
    ADD_FAILURE() << "the parent should have killed us before the writer ended: " << mark.toStdString();
}

TEST(Outliving, AChildWritesOnAfterTheProgramIsGone)
{
    QTemporaryDir dir;
    const QString mark = dir.filePath(QStringLiteral("written"));
    qputenv("OSTREL_TEST_MARK", QFile::encodeName(mark));
    const QByteArray program = QFile::encodeName(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl(program.constData(), program.constData(), "--gtest_also_run_disabled_tests",
                "--gtest_filter=Outliving.DISABLED_ChildStartsAWriter", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(child, 0);
    // Killed while its writer sleeps: not before the writer exists (a slow
    // start, e.g. under a sanitizer, would otherwise prove nothing).
    QElapsedTimer started;
    started.start();
    while (!QFile::exists(mark + QStringLiteral(".started")) && started.elapsed() < 30'000)
        QThread::msleep(10);
    ASSERT_TRUE(QFile::exists(mark + QStringLiteral(".started"))) << "the writer never started";
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    // The writer, now without its parent, writes its 200 kB and ends normally.
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(mark) && clock.elapsed() < 10'000)
        QThread::msleep(50);
    EXPECT_TRUE(QFile::exists(mark)) << "the writer died with the program";
}
