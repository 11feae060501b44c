#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include "app/close_request.h"
#include "app/quit_signals.h"
#include "exec/shell_quote.h"
#include "support/scenario_machine.h"
#include "support/window_driver.h"

namespace {

QString mark(const char *name)
{
    return qEnvironmentVariable("OSTREL_TEST_MARKS") + QLatin1Char('/') + QLatin1String(name);
}

// A step that is still writing when the window is closed or the program ended,
// and a second one after it: what "set aside /boot/grub, then reinstall" is.
CommandSequence repair_like_sequence()
{
    return {{QStringLiteral("Set aside the old /boot/grub"),
             {QStringLiteral("sh"), QStringLiteral("-c"),
              QStringLiteral("sleep 1; seq 1 20000; seq 1 20000 >&2; touch ") + shell_quote(mark("first"))}},
            {QStringLiteral("Reinstall GRUB"), {QStringLiteral("touch"), mark("second")}}};
}

bool wait_for_file(const QString &path, int limit_ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(path) && clock.elapsed() < limit_ms)
        QThread::msleep(50);
    return QFile::exists(path);
}

// Waits up to `limit_ms` for the child; nullopt when it is still running.
std::optional<int> wait_for_child(pid_t child, int limit_ms)
{
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    while (clock.elapsed() < limit_ms) {
        if (::waitpid(child, &status, WNOHANG) == child)
            return status;
        QThread::msleep(50);
    }
    return std::nullopt;
}

// Kills the child when a check ends the test early, so that no program is
// left running (and holding ctest's output pipe) after the test.
struct ChildGuard {
    pid_t pid;
    ~ChildGuard()
    {
        int status = 0;
        if (pid > 0 && ::waitpid(pid, &status, WNOHANG) == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
        }
    }
};

} // namespace

// The child half of the tests below: the program with a changing sequence
// running, ended the way OSTREL_TEST_END says.
TEST(ClosingDuringRepair, DISABLED_Child)
{
    const bool as_root = qEnvironmentVariable("OSTREL_TEST_ROUTE") == QLatin1String("root");
    ScenarioMachine m;
    for (const char *tool : {"sh", "sleep", "seq", "touch"})
        m.link_real(QString::fromLatin1(tool));
    if (!as_root)
        m.stub_script(QStringLiteral("pkexec"), "exec \"$@\"\n");
    m.use();
    Ostrel window(m.machine(as_root ? 0 : 1000));
    QuitSignals quit_signals([&window](int number) { window.request_quit(number); });
    window.show();
    DialogAnswers answers;
    answers.click(CLOSE_WHEN_DONE_BUTTON);
    window.run_privileged(repair_like_sequence());
    QFile(mark("started")).open(QIODevice::WriteOnly);
    // A safety net: a parent that gave up early must not leave us running.
    QTimer::singleShot(120'000, qApp, &QApplication::quit);
    if (qEnvironmentVariable("OSTREL_TEST_END") == QLatin1String("close"))
        QTimer::singleShot(300, &window, [&window] { window.close(); });
    QApplication::exec();
    for (const SeenDialog &dialog : answers.seen())
        std::printf("DIALOG|%s|%s|%s\n", qPrintable(dialog.title), qPrintable(dialog.text),
                    qPrintable(dialog.buttons.join(QLatin1Char(','))));
    std::printf("LOG|%s\n", qPrintable(log_text(window)));
}

TEST(ClosingDuringRepair, TheCommandsThatWereStartedRunToTheirEnd)
{
    struct Case {
        const char *route; // "root": one command at a time; "pkexec": one chain
        const char *end;   // "close": the window's close button; "term": SIGTERM; "kill": SIGKILL
    };
    const Case cases[] = {{"root", "close"},  {"pkexec", "close"}, {"root", "term"},
                          {"pkexec", "term"}, {"root", "kill"},    {"pkexec", "kill"}};
    // Under ThreadSanitizer, Qt's own threads make reports that would fail the child.
    const QByteArray tsan_options = qgetenv("TSAN_OPTIONS");
    qputenv("TSAN_OPTIONS", tsan_options + " exitcode=0");
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.route) + " / " + c.end);
        QTemporaryDir marks;
        qputenv("OSTREL_TEST_MARKS", QFile::encodeName(marks.path()));
        qputenv("OSTREL_TEST_ROUTE", c.route);
        qputenv("OSTREL_TEST_END", c.end);
        const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
        const QByteArray output = QFile::encodeName(marks.filePath(QStringLiteral("child-output")));
        const pid_t child = ::fork();
        if (child == 0) {
            const int fd = ::open(output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(fd, STDOUT_FILENO);
            ::execl(program.constData(), program.constData(), "--gtest_also_run_disabled_tests",
                    "--gtest_filter=ClosingDuringRepair.DISABLED_Child", static_cast<char *>(nullptr));
            ::_exit(127);
        }
        ASSERT_GT(child, 0);
        ChildGuard guard{child};
        const QString first = marks.filePath(QStringLiteral("first"));
        const QString second = marks.filePath(QStringLiteral("second"));
        ASSERT_TRUE(wait_for_file(marks.filePath(QStringLiteral("started")), 60'000));
        QThread::msleep(300);
        const QString end = QLatin1String(c.end);
        if (end == QLatin1String("term"))
            ::kill(child, SIGTERM);
        else if (end == QLatin1String("kill"))
            ::kill(child, SIGKILL);

        const std::optional<int> status = wait_for_child(child, 60'000);
        ASSERT_TRUE(status.has_value()) << "the program never ended";
        guard.pid = -1;
        if (end == QLatin1String("kill")) {
            EXPECT_TRUE(WIFSIGNALED(*status));
            // The running command lives on and writes its output to its end; through
            // pkexec the rest of the chain follows. (Run as root, the program itself
            // starts each next command, so a killed program starts no more.)
            EXPECT_TRUE(wait_for_file(first, 10'000));
            if (QLatin1String(c.route) == QLatin1String("pkexec")) {
                EXPECT_TRUE(wait_for_file(second, 5'000));
            }
            continue;
        }
        // Closed or asked to quit: the program stayed until the sequence had ended.
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
        EXPECT_TRUE(QFile::exists(first));
        EXPECT_TRUE(QFile::exists(second));
        QFile file(QString::fromLocal8Bit(output));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString printed = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(printed.contains(QStringLiteral("[ OK ] Changes written, process complete.")))
            << printed.toStdString();
        if (end == QLatin1String("close")) {
            const QString running =
                QLatin1String(c.route) == QLatin1String("root")
                    ? QStringLiteral("    Set aside the old /boot/grub\n    $ sh -c ")
                    : QStringLiteral("    As root (pkexec): Set aside the old /boot/grub; Reinstall "
                                     "GRUB\n    $ pkexec /bin/sh -c ");
            EXPECT_TRUE(printed.contains(QStringLiteral("DIALOG|") + APP_TITLE +
                                         QStringLiteral("|A command that changes how this computer boots is still "
                                                        "running:\n\n") +
                                         running))
                << printed.toStdString();
            EXPECT_TRUE(printed.contains(QStringLiteral("could leave the system unable to boot")));
            EXPECT_TRUE(printed.contains(QStringLiteral("|Keep Ostrel open,Close when done\n")));
            EXPECT_TRUE(
                printed.contains(QStringLiteral("Ostrel will close as soon as the running commands have ended.")));
        } else {
            EXPECT_TRUE(
                printed.contains(QStringLiteral("Asked to quit (signal 15) while commands that change the system "
                                                "are running")))
                << printed.toStdString();
        }
    }
    qputenv("TSAN_OPTIONS", tsan_options);
}

TEST(ClosingDuringRepair, ReadOnlyCommandsDoNotHoldTheWindow)
{
    ScenarioMachine m;
    m.link_real(QStringLiteral("sleep"));
    m.use();
    Ostrel window(m.machine(1000));
    window.show();
    DialogAnswers answers;
    window.runner().run_sequence({{QStringLiteral("read-only"), {QStringLiteral("sleep"), QStringLiteral("2")}}});
    EXPECT_TRUE(window.close());
    settle();
    EXPECT_TRUE(answers.seen().isEmpty());
    EXPECT_FALSE(window.isVisible());
    ASSERT_TRUE(wait_until([&window] { return !window.runner().busy(); }, std::chrono::milliseconds(10'000)));
}
