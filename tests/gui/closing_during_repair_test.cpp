#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QStandardPaths>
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

// A repair that mounts what it works on and unmounts it at the end, whatever
// happened: its first, long step fails when `fails`, and the step after it
// then never runs, but the clean-up does.
CommandSequence clean_up_sequence(bool fails)
{
    CommandStep after{QStringLiteral("Reinstall GRUB inside"), {QStringLiteral("touch"), mark("second")}};
    after.only_after_success = true;
    return {{QStringLiteral("Mount the internal root"),
             {QStringLiteral("sh"), QStringLiteral("-c"),
              QStringLiteral("sleep 1; touch ") + shell_quote(mark("first")) + (fails ? " ; exit 3" : "")}},
            after,
            clean_up_step(QStringLiteral("Unmount the internal system"), {QStringLiteral("touch"), mark("cleaned")})};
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
        m.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
    m.use();
    Ostrel window(m.machine(as_root ? 0 : 1000));
    QuitSignals quit_signals([&window](int number) { window.request_quit(number); });
    window.show();
    DialogAnswers answers;
    answers.click(close_when_done_button());
    const QString sequence = qEnvironmentVariable("OSTREL_TEST_SEQUENCE");
    window.run_privileged(sequence.isEmpty() ? repair_like_sequence()
                                             : clean_up_sequence(sequence == QLatin1String("clean-up-fails")));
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

namespace {

// A virtual X server for the child, so that it can lose it.
struct XServer {
    pid_t pid = -1;
    int number = 0;
    QByteArray display;

    bool start()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return false;
        // A display number of our own; the server is up once its socket is there.
        static int started = 0;
        number = 700 + static_cast<int>(::getpid() % 100) * 3 + started++;
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
        display = ':' + QByteArray::number(number);
        const QByteArray program = QFile::encodeName(xvfb);
        pid = ::fork();
        if (pid == 0) {
            ::execl(program.constData(), program.constData(), display.constData(), "-noreset", "-nolisten", "tcp",
                    "-screen", "0", "1024x768x24", static_cast<char *>(nullptr));
            ::_exit(127);
        }
        return pid > 0 && wait_for_file(socket, 20'000);
    }

    // Killed as a crash would: the lock and the socket it leaves are cleared.
    void kill()
    {
        if (pid <= 0)
            return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        pid = -1;
        QFile::remove(QStringLiteral("/tmp/.X%1-lock").arg(number));
        QFile::remove(QStringLiteral("/tmp/.X11-unix/X%1").arg(number));
    }

    ~XServer() { kill(); }
};

// The ways the program can be told, or forced, to end mid-sequence.
enum class End { Close, Term, Kill, CtrlC, HangUp, XServerGone };

struct EndCase {
    const char *route; // "root": the chain runner; "pkexec": one pkexec chain
    End end;
    const char *name;
};

// Starts the child half; in a terminal of its own (a pty whose master is
// returned in `master`) for the cases that need one.
pid_t start_child(const EndCase &c, const QByteArray &output, int &master)
{
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    const bool in_terminal = c.end == End::CtrlC || c.end == End::HangUp;
    const pid_t child = in_terminal ? ::forkpty(&master, nullptr, nullptr, nullptr) : ::fork();
    if (child == 0) {
        const int fd = ::open(output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDOUT_FILENO);
        // In a terminal its standard error goes to the file too; standard
        // input stays the terminal, which is its controlling one.
        if (in_terminal)
            ::dup2(fd, STDERR_FILENO);
        ::execl(program.constData(), program.constData(), "--gtest_also_run_disabled_tests",
                "--gtest_filter=ClosingDuringRepair.DISABLED_Child", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    return child;
}

void end_child(pid_t child, End end, int master, XServer &x_server)
{
    switch (end) {
    case End::Close:
        break; // the child closes its own window
    case End::Term:
        ::kill(child, SIGTERM);
        break;
    case End::Kill:
        ::kill(child, SIGKILL);
        break;
    case End::CtrlC: {
        // What the terminal sends for Ctrl+C: SIGINT to its foreground group.
        [[maybe_unused]] const ssize_t written = ::write(master, "\x03", 1);
        break;
    }
    case End::HangUp:
        // The terminal window closed: the kernel hangs the session up.
        ::close(master);
        break;
    case End::XServerGone:
        x_server.kill();
        break;
    }
}

} // namespace

TEST(ClosingDuringRepair, TheCommandsThatWereStartedRunToTheirEnd)
{
    const EndCase cases[] = {
        {"root", End::Close, "close"},
        {"pkexec", End::Close, "close"},
        {"root", End::Term, "SIGTERM"},
        {"pkexec", End::Term, "SIGTERM"},
        {"root", End::Kill, "SIGKILL"},
        {"pkexec", End::Kill, "SIGKILL"},
        {"root", End::CtrlC, "Ctrl+C"},
        {"pkexec", End::CtrlC, "Ctrl+C"},
        {"root", End::HangUp, "hang-up"},
        {"pkexec", End::HangUp, "hang-up"},
        {"root", End::XServerGone, "X server killed"},
        {"pkexec", End::XServerGone, "X server killed"},
    };
    // Under ThreadSanitizer, Qt's own threads make reports that would fail the child.
    const QByteArray tsan_options = qgetenv("TSAN_OPTIONS");
    qputenv("TSAN_OPTIONS", tsan_options + " exitcode=0");
    for (const EndCase &c : cases) {
        SCOPED_TRACE(std::string(c.route) + " / " + c.name);
        QTemporaryDir marks;
        XServer x_server;
        const QByteArray display = qgetenv("DISPLAY");
        if (c.end == End::XServerGone) {
            ASSERT_TRUE(x_server.start()) << "Xvfb is needed for this case";
            qputenv("DISPLAY", x_server.display);
            qputenv("OSTREL_TEST_PLATFORM", "xcb");
        }
        qputenv("OSTREL_TEST_MARKS", QFile::encodeName(marks.path()));
        qputenv("OSTREL_TEST_ROUTE", c.route);
        qputenv("OSTREL_TEST_END", c.end == End::Close ? "close" : "outside");
        const QByteArray output = QFile::encodeName(marks.filePath(QStringLiteral("child-output")));
        int master = -1;
        const pid_t child = start_child(c, output, master);
        qunsetenv("OSTREL_TEST_PLATFORM");
        qputenv("DISPLAY", display);
        ASSERT_GT(child, 0);
        ChildGuard guard{child};
        const QString first = marks.filePath(QStringLiteral("first"));
        const QString second = marks.filePath(QStringLiteral("second"));
        ASSERT_TRUE(wait_for_file(marks.filePath(QStringLiteral("started")), 60'000));
        QThread::msleep(300);
        end_child(child, c.end, master, x_server);

        const std::optional<int> status = wait_for_child(child, 60'000);
        if (master >= 0 && c.end != End::HangUp)
            ::close(master);
        ASSERT_TRUE(status.has_value()) << "the program never ended";
        guard.pid = -1;
        // Whatever ended the program, the command that was running and the
        // rest of its sequence ran to their end.
        EXPECT_TRUE(wait_for_file(first, 10'000));
        EXPECT_TRUE(wait_for_file(second, 10'000));
        if (c.end == End::Kill || c.end == End::XServerGone) {
            EXPECT_FALSE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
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
        EXPECT_TRUE(printed.contains(QStringLiteral("\n### Reinstall GRUB\n")) ||
                    printed.contains(QStringLiteral("Set aside the old /boot/grub; Reinstall GRUB")))
            << printed.toStdString();
        if (c.end == End::Close) {
            const QString running =
                QLatin1String(c.route) == QLatin1String("root")
                    ? QStringLiteral("    Set aside the old /boot/grub\n    $ sh -c ")
                    : QStringLiteral("    As root (pkexec): Set aside the old /boot/grub; Reinstall "
                                     "GRUB\n    $ ");
            EXPECT_TRUE(printed.contains(QStringLiteral("DIALOG|") + app_title() +
                                         QStringLiteral("|A command that changes how this computer boots is still "
                                                        "running:\n\n") +
                                         running))
                << printed.toStdString();
            EXPECT_TRUE(printed.contains(QStringLiteral("could leave the system unable to boot")));
            EXPECT_TRUE(printed.contains(QStringLiteral("|Keep Ostrel open,Close when done\n")));
            EXPECT_TRUE(printed.contains(QStringLiteral("Ostrel will close as soon as the running commands have ended, "
                                                        "unless one of them fails.")));
        } else {
            const int number = c.end == End::Term ? SIGTERM : c.end == End::CtrlC ? SIGINT : SIGHUP;
            EXPECT_TRUE(printed.contains(QStringLiteral("Asked to quit (signal %1) while commands that change the "
                                                        "system are running")
                                             .arg(number)))
                << printed.toStdString();
        }
    }
    qputenv("TSAN_OPTIONS", tsan_options);
}

// The clean-up of a repair (the unmounts after a chroot) runs when the window
// is closed during the repair and when the program is killed, after a failure
// too; the step that waited for success does not.
TEST(ClosingDuringRepair, TheCleanUpRunsAfterAClosedWindowOrAKilledProgram)
{
    const struct {
        EndCase end;
        bool fails;
    } cases[] = {
        {{"root", End::Close, "close"}, false},
        {{"pkexec", End::Close, "close"}, false},
        {{"root", End::Kill, "SIGKILL"}, true},
        {{"pkexec", End::Kill, "SIGKILL"}, true},
    };
    const QByteArray tsan_options = qgetenv("TSAN_OPTIONS");
    qputenv("TSAN_OPTIONS", tsan_options + " exitcode=0");
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.end.route) + " / " + c.end.name);
        QTemporaryDir marks;
        qputenv("OSTREL_TEST_MARKS", QFile::encodeName(marks.path()));
        qputenv("OSTREL_TEST_ROUTE", c.end.route);
        qputenv("OSTREL_TEST_END", c.end.end == End::Close ? "close" : "outside");
        qputenv("OSTREL_TEST_SEQUENCE", c.fails ? "clean-up-fails" : "clean-up");
        int master = -1;
        XServer no_x_server;
        const pid_t child =
            start_child(c.end, QFile::encodeName(marks.filePath(QStringLiteral("child-output"))), master);
        ASSERT_GT(child, 0);
        ChildGuard guard{child};
        ASSERT_TRUE(wait_for_file(marks.filePath(QStringLiteral("started")), 60'000));
        QThread::msleep(300);
        end_child(child, c.end.end, master, no_x_server);
        ASSERT_TRUE(wait_for_child(child, 60'000).has_value()) << "the program never ended";
        guard.pid = -1;
        EXPECT_TRUE(wait_for_file(marks.filePath(QStringLiteral("cleaned")), 10'000));
        EXPECT_TRUE(QFile::exists(marks.filePath(QStringLiteral("first"))));
        EXPECT_EQ(QFile::exists(marks.filePath(QStringLiteral("second"))), !c.fails);
    }
    qunsetenv("OSTREL_TEST_SEQUENCE");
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

namespace {

// A changing sequence whose one command waits until `release` exists, then
// ends as `script_end` says; in a window of its own, run as root or through pkexec.
struct HeldSequence {
    ScenarioMachine m;
    QString release;
    std::unique_ptr<Ostrel> window;

    HeldSequence(bool as_root, const QString &script_end)
    {
        for (const char *tool : {"sh", "sleep"})
            m.link_real(QString::fromLatin1(tool));
        if (!as_root)
            m.stub_script(QStringLiteral("pkexec"), PKEXEC_RUNS_ITS_PROGRAM);
        m.use();
        release = m.root_path(QStringLiteral("/release"));
        window = std::make_unique<Ostrel>(m.machine(as_root ? 0 : 1000));
        window->show();
        settle();
        window->run_privileged({{QStringLiteral("Reinstall GRUB"),
                                 {QStringLiteral("sh"), QStringLiteral("-c"),
                                  QStringLiteral("while [ ! -e ") + shell_quote(release) +
                                      QStringLiteral(" ]; do sleep 0.05; done; ") + script_end}}});
    }
    bool end_and_settle()
    {
        QFile(release).open(QIODevice::WriteOnly);
        const bool ended = wait_until([this] { return !window->runner().busy(); });
        // The posted close, or the dialog after a failure, comes after the sequence's last lines.
        for (int i = 0; i < 5; ++i)
            settle();
        return ended;
    }
};

// What the program writes to standard error while it lives.
class StderrCapture {
public:
    StderrCapture()
    {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const QByteArray path = QFile::encodeName(dir_.filePath(QStringLiteral("stderr")));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    ~StderrCapture() { restore(); }
    QString text()
    {
        restore();
        QFile file(dir_.filePath(QStringLiteral("stderr")));
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

private:
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    QTemporaryDir dir_;
    int saved_ = -1;
};

} // namespace

// A close that waits for the commands is for a repair that worked. After a
// failure the window stays, says why, and shows the failure in a dialog; asked
// to quit from outside (logout), where no one may see the window, it also
// keeps the log in a file and says where on standard error.
TEST(ClosingDuringRepair, AFailedSequenceKeepsTheWindowOpenAndShowsTheFailure)
{
    QTemporaryDir state;
    const QByteArray saved_state_home = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    const QString log_dir = state.filePath(QStringLiteral("ostrel"));
    for (const bool as_root : {true, false}) {
        for (const bool by_signal : {false, true}) {
            SCOPED_TRACE(std::string(as_root ? "root" : "pkexec") + (by_signal ? " / signal" : " / close"));
            QDir(log_dir).removeRecursively();
            HeldSequence held(as_root, QStringLiteral("echo 'grub-install: error: disk not found.' >&2; exit 1"));
            Ostrel &window = *held.window;
            DialogAnswers answers;
            std::unique_ptr<StderrCapture> errors;
            if (by_signal) {
                errors = std::make_unique<StderrCapture>();
                window.request_quit(SIGTERM);
            } else {
                answers.click(close_when_done_button());
                EXPECT_FALSE(window.close());
            }
            answers.press(QMessageBox::Ok);
            ASSERT_TRUE(held.end_and_settle());
            ASSERT_TRUE(wait_until([&answers] { return answers.all_used(); }));
            settle();

            EXPECT_TRUE(window.isVisible());
            const QString log = log_text(window);
            EXPECT_TRUE(log.contains(QStringLiteral("[ !! ] Finished, but with errors")));
            EXPECT_TRUE(log.endsWith(stayed_open_note())) << log.toStdString();
            const SeenDialog &failure = answers.seen().last();
            EXPECT_EQ(failure.kind, QStringLiteral("critical"));
            EXPECT_EQ(failure.text_format, Qt::PlainText);
            const QStringList saved = QDir(log_dir).entryList({QStringLiteral("ostrel-log-*.txt")}, QDir::Files);
            if (!by_signal) {
                EXPECT_EQ(failure.text, stayed_open_text({}, {}));
                EXPECT_TRUE(saved.isEmpty());
                continue;
            }
            ASSERT_EQ(saved.size(), 1);
            const QString path = QDir(log_dir).filePath(saved.first());
            EXPECT_EQ(failure.text, stayed_open_text(path, {}));
            // Qt may have warnings of its own to print there.
            const QString printed = errors->text();
            EXPECT_TRUE(printed.contains(stayed_open_stderr_line(path, {}))) << printed.toStdString();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString kept = QString::fromUtf8(file.readAll());
            EXPECT_TRUE(kept.contains(QStringLiteral("grub-install: error: disk not found.")));
            EXPECT_TRUE(kept.contains(QStringLiteral("Asked to quit (signal 15)")));
            EXPECT_TRUE(kept.endsWith(stayed_open_note()));
        }
    }
    qputenv("XDG_STATE_HOME", saved_state_home);
}

// "Keep Ostrel open" answers the later question: a close asked for earlier,
// from the window or by a signal, no longer happens when the commands end well.
TEST(ClosingDuringRepair, KeepOpenTakesBackAnEarlierClose)
{
    for (const bool by_signal : {false, true}) {
        SCOPED_TRACE(by_signal ? "signal" : "close when done");
        HeldSequence held(true, QStringLiteral("exit 0"));
        Ostrel &window = *held.window;
        DialogAnswers answers;
        if (by_signal) {
            window.request_quit(SIGTERM);
        } else {
            answers.click(close_when_done_button());
            EXPECT_FALSE(window.close());
        }
        answers.click(keep_open_button());
        EXPECT_FALSE(window.close());
        ASSERT_TRUE(held.end_and_settle());

        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(answers.all_used());
        EXPECT_EQ(answers.unexpected(), 0);
        for (const SeenDialog &dialog : answers.seen())
            EXPECT_EQ(dialog.text_format, Qt::PlainText) << dialog.text.toStdString();
        const QString log = log_text(window);
        EXPECT_TRUE(log.contains(close_cancelled_note())) << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("[ OK ] Changes written, process complete.")));
    }
}
