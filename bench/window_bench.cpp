// One measurement per process, so each start is a cold start of the same kind:
//   ostrel_window_bench ostrel   start to the "Ready." line, then idle RSS
//   ostrel_window_bench bare     start to a bare Qt window shown, then idle RSS
//   ostrel_window_bench append   time to run and log `seq 1 100000`, and the
//                                time of the same command run alone
// Each prints one line of "key=value" pairs for bench/window_bench.sh.
#include <chrono>
#include <cstdio>
#include <cstring>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextEdit>

#include "app/main_window.h"
#include "exec/process.h"

namespace {

long resident_kib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return -1;
}

// Milliseconds since the script stamped OSTREL_BENCH_T0 (ns since the epoch)
// just before exec, so the dynamic loading of Qt counts as start-up too.
long long since_exec_ms()
{
    const long long t0 = qEnvironmentVariable("OSTREL_BENCH_T0").toLongLong();
    const auto now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return (now - t0) / 1'000'000;
}

bool log_contains(const Ostrel &window, const QString &needle)
{
    return window.findChild<QTextEdit *>(QStringLiteral("logbox"))->toPlainText().contains(needle);
}

void spin(const std::function<bool()> &until)
{
    while (!until())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void settle_idle()
{
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char **argv)
{
    const char *mode = argc > 1 ? argv[1] : "ostrel";
    int qt_argc = 1;
    QApplication app(qt_argc, argv);

    if (std::strcmp(mode, "bare") == 0) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("bare"));
        window.resize(980, 640);
        window.show();
        bool painted = false;
        QMetaObject::invokeMethod(
            &window, [&] { painted = true; }, Qt::QueuedConnection);
        spin([&] { return painted; });
        const long long ready_ms = since_exec_ms();
        settle_idle();
        std::printf("ready_ms=%lld rss_kib=%ld\n", ready_ms, resident_kib());
        return 0;
    }

    Ostrel window;
    window.show();
    if (std::strcmp(mode, "append") == 0) {
        spin([&] { return log_contains(window, QStringLiteral("Ready.")); });
        QElapsedTimer run;
        bool done = false;
        run.start();
        window.runner().run_sequence({{QStringLiteral("many lines"),
                                       {QStringLiteral("seq"), QStringLiteral("1"), QStringLiteral("100000")}}},
                                     [&](bool) { done = true; });
        spin([&] { return done; });
        const qint64 append_ms = run.elapsed();
        QElapsedTimer alone;
        alone.start();
        run_process({QStringLiteral("seq"), QStringLiteral("1"), QStringLiteral("100000")});
        std::printf("append_ms=%lld command_alone_ms=%lld\n", static_cast<long long>(append_ms),
                    static_cast<long long>(alone.elapsed()));
        return 0;
    }

    spin([&] { return log_contains(window, QStringLiteral("Ready.")); });
    const long long ready_ms = since_exec_ms();
    settle_idle();
    std::printf("ready_ms=%lld rss_kib=%ld\n", ready_ms, resident_kib());
    return 0;
}
