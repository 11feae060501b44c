// The deep clean's package survey on this machine's real package database:
// 10 paths that packages own plus 0, 1 or 2 that none owns (files in a
// temporary folder), asked the fast way (unowned_paths) and one after another
// (unowned_paths_one_by_one), each against one single `dpkg -S` call measured
// in the same run. Usage: ostrel_grub_survey_bench [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "exec/tool_query.h"
#include "probe/grub_script_owners.h"

namespace {

using Clock = std::chrono::steady_clock;

bool owned(const QString &path)
{
    const auto result = query_tool({QStringLiteral("dpkg"), QStringLiteral("-S"), path});
    return result && result->code == 0;
}

QStringList ten_owned_paths()
{
    QStringList candidates;
    for (const QString &name : QDir(QStringLiteral("/etc/grub.d")).entryList(QDir::Files, QDir::Name))
        candidates << QStringLiteral("/etc/grub.d/") + name;
    for (const char *tool : {"dpkg", "dpkg-query", "dpkg-deb", "find", "xargs", "diff", "cmp", "perl", "gpgv", "apt"})
        candidates << QStringLiteral("/usr/bin/") + QString::fromUtf8(tool);
    QStringList paths;
    for (const QString &path : candidates) {
        if (paths.size() < 10 && QFile::exists(path) && owned(path))
            paths << path;
    }
    return paths;
}

template <typename F>
double ms(F &&work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const QStringList owned_paths = ten_owned_paths();
    if (owned_paths.size() < 10) {
        std::fprintf(stderr, "found only %lld paths owned by packages; is dpkg installed?\n",
                     static_cast<long long>(owned_paths.size()));
        return 1;
    }
    QTemporaryDir stray_dir;
    const QStringList stray{stray_dir.filePath(QStringLiteral("06_bootrepair")),
                            stray_dir.filePath(QStringLiteral("25_custom_x"))};
    for (const QString &path : stray) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
    }

    std::printf("survey of 10 owned paths + k unowned, median of %d runs\n", runs);
    std::printf("%2s %12s %14s %10s %14s %15s\n", "k", "single ms", "sequential ms", "fast ms", "fast/single",
                "fast/sequential");
    int status = 0;
    for (int k = 0; k <= 2; ++k) {
        QStringList paths = owned_paths;
        for (int i = 0; i < k; ++i)
            paths.insert(3 + 4 * i, stray[i]);

        std::vector<double> single, sequential, fast;
        for (int run = 0; run < runs; ++run) {
            // Interleaved, so drift of the machine hits all three alike.
            single.push_back(ms([&] { owned(owned_paths.front()); }));
            std::optional<QStringList> slow_answer, fast_answer;
            sequential.push_back(ms([&] { slow_answer = unowned_paths_one_by_one(paths); }));
            fast.push_back(ms([&] { fast_answer = unowned_paths(paths); }));
            if (!slow_answer || fast_answer != slow_answer || slow_answer->size() != k) {
                std::fprintf(stderr, "answers differ for k=%d\n", k);
                status = 1;
            }
        }
        const double s = median(single), q = median(sequential), f = median(fast);
        std::printf("%2d %12.1f %14.1f %10.1f %14.2f %15.2f\n", k, s, q, f, f / s, f / q);
    }
    return status;
}
