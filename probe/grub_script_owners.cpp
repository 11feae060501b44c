#include "probe/grub_script_owners.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <QFile>
#include <QSet>

#include "exec/text_decode.h"
#include "exec/tool_query.h"
#include "probe/dpkg_search_errors.h"
#include "probe/raw_file_name.h"

namespace {

bool is_regular_file(const QByteArray &path)
{
    struct stat info {};
    return ::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

QString errno_description(int error)
{
    return QStringLiteral("[Errno %1] %2: '%3'")
        .arg(error)
        .arg(QString::fromLocal8Bit(std::strerror(error)), GRUB_SCRIPTS_DIR);
}

QStringList dpkg_search_argv(const QStringList &paths)
{
    QStringList argv{QStringLiteral("dpkg"), QStringLiteral("-S")};
    for (const QString &path : paths)
        argv << dpkg_search_argument(path);
    return argv;
}

// Runs the queries on a few threads of their own and waits for all of them.
// dpkg's answers are read by their English words ("no path found matching
// pattern"); on a desktop in another language they would be translated and
// every unowned script taken for a failure.
std::optional<ProcessResult> query_dpkg(const QStringList &argv)
{
    return query_tool(argv, {{QByteArrayLiteral("LC_ALL"), QByteArrayLiteral("C")}});
}

// Each dpkg reads the whole package database, partly waiting on the disk, so
// even on two cores four of them overlap well. Nothing is shared but the
// atomic index and each query's own result slot.
std::vector<std::optional<ProcessResult>> query_side_by_side(const QList<QStringList> &queries)
{
    const size_t count = static_cast<size_t>(queries.size());
    std::vector<std::optional<ProcessResult>> results(count);
    std::vector<std::exception_ptr> failures(count);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < count; i = next++) {
            try {
                results[i] = query_dpkg(queries.at(static_cast<qsizetype>(i)));
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };

    const size_t width = std::min<size_t>(count, std::max(4U, std::thread::hardware_concurrency()));
    std::vector<std::thread> helpers;
    for (size_t i = 1; i < width; ++i) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error &) {
            break; // fewer threads; this one does the rest
        }
    }
    work();
    for (std::thread &helper : helpers)
        helper.join();

    for (const std::exception_ptr &failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
    return results;
}

QString first_line_of(const QString &text)
{
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    }
    return {};
}

// The patterns `dpkg -S {patterns}` names as matching nothing. Exit 0: it
// owns every path. Exit 1 is an answer only when dpkg says nothing but its
// "no path found" lines: a lost file list gives exit 1 and a warning, and then
// every path of that package reads as unmatched, 00_header and 10_linux among
// them. Any other status (2 for a broken database, minus a signal), or exit 1
// with other text, is no answer at all and must never make a stock script foreign.
QStringList unmatched_patterns(const ProcessResult &result, const QStringList &patterns)
{
    if (result.code == 0)
        return {};
    if (result.code != 1)
        throw DpkgQueryError(result.code, first_line_of(result.err));
    const DpkgSearchErrors errors = read_dpkg_search_errors(result.err, patterns);
    if (!errors.other.isEmpty())
        throw DpkgQueryError(result.code, errors.other);
    return errors.unmatched;
}

// The answer of a call about one path alone: not owned only when dpkg exited 1
// naming that path and nothing else.
bool path_unowned(const ProcessResult &result, const QString &path)
{
    const QString pattern = dpkg_search_argument(path);
    const QStringList unmatched = unmatched_patterns(result, {pattern});
    if (result.code == 0)
        return false;
    if (unmatched != QStringList{pattern})
        throw DpkgQueryError(result.code, first_line_of(result.err));
    return true;
}

// A call about several paths: whether some path is not owned. What it names is
// read only to refuse on a warning; which paths are not owned is asked again.
bool some_path_unowned(const ProcessResult &result, const QStringList &paths)
{
    QStringList patterns;
    for (const QString &path : paths)
        patterns << dpkg_search_argument(path);
    unmatched_patterns(result, patterns);
    return result.code == 1;
}

// dpkg prints "grub-common: /etc/grub.d/10_linux" (or "diversion by x from:
// /path") for each path it knows. Only a guess at which paths are owned:
// the answer itself always comes from exit statuses.
bool printed_as_owned(const QString &out, const QString &path)
{
    return (out + QLatin1Char('\n')).contains(QStringLiteral(": ") + path + QLatin1Char('\n'));
}

} // namespace

GrubScriptListing list_grub_scripts(const QString &listed_dir)
{
    GrubScriptListing listing;
    DIR *dir = ::opendir(QFile::encodeName(listed_dir).constData());
    if (dir == nullptr) {
        listing.error = errno_description(errno);
        return listing;
    }
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (entry == nullptr)
            break;
        names.emplace_back(entry->d_name);
    }
    const int read_error = errno;
    ::closedir(dir);
    if (read_error != 0) {
        listing.error = errno_description(read_error);
        return listing;
    }

    // Byte order of the UTF-8 names is the order of their character codes,
    // whatever the locale's collation says.
    std::sort(names.begin(), names.end());
    // Names stay bytes until they are known to survive as text: a decoded
    // name that does not encode back would name another file, or none.
    const QByteArray listed_prefix = QFile::encodeName(listed_dir) + '/';
    const QString real_prefix = GRUB_SCRIPTS_DIR + QLatin1Char('/');
    for (const std::string &name : names) {
        const QByteArray raw = QByteArray::fromStdString(name);
        if (raw == "README" || !is_regular_file(listed_prefix + raw))
            continue;
        if (name_survives_as_text(raw))
            listing.paths << real_prefix + QFile::decodeName(raw);
        else
            listing.undecodable << real_prefix + readable_name(raw);
    }
    return listing;
}

QString dpkg_search_argument(const QString &path)
{
    QString escaped;
    escaped.reserve(path.size());
    for (const QChar c : path) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[') || c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

DpkgQueryError::DpkgQueryError(int code, const QString &first_error_line)
    : std::runtime_error("dpkg -S failed: " + first_error_line.toStdString()), code_(code),
      first_error_line_(first_error_line)
{
}

std::optional<QStringList> unowned_paths_one_by_one(const QStringList &paths)
{
    QStringList unowned;
    for (const QString &path : paths) {
        const auto result = query_dpkg(dpkg_search_argv({path}));
        if (!result)
            return std::nullopt;
        if (path_unowned(*result, path))
            unowned << path;
    }
    return unowned;
}

std::optional<QStringList> unowned_paths(const QStringList &paths)
{
    if (paths.isEmpty())
        return QStringList();
    const auto all = query_dpkg(dpkg_search_argv(paths));
    if (!all)
        return std::nullopt;
    if (paths.size() == 1)
        return path_unowned(*all, paths.front()) ? paths : QStringList();
    if (!some_path_unowned(*all, paths))
        return QStringList();

    // One call for the paths dpkg named, which then normally exits 0, and one
    // call per other path, all side by side.
    QStringList likely_owned;
    QStringList suspects;
    for (const QString &path : paths)
        (printed_as_owned(all->out, path) ? likely_owned : suspects) << path;

    QList<QStringList> queries;
    if (!likely_owned.isEmpty())
        queries << dpkg_search_argv(likely_owned);
    for (const QString &path : suspects)
        queries << dpkg_search_argv({path});
    const auto results = query_side_by_side(queries);
    if (std::any_of(results.begin(), results.end(), [](const auto &result) { return !result.has_value(); }))
        return std::nullopt;

    QSet<QString> unowned;
    const size_t first_suspect = likely_owned.isEmpty() ? 0 : 1;
    for (qsizetype i = 0; i < suspects.size(); ++i) {
        if (path_unowned(*results[first_suspect + static_cast<size_t>(i)], suspects[i]))
            unowned.insert(suspects[i]);
    }
    if (likely_owned.size() == 1) {
        if (path_unowned(*results[0], likely_owned.front()))
            unowned.insert(likely_owned.front());
    } else if (!likely_owned.isEmpty() && some_path_unowned(*results[0], likely_owned)) {
        // The guess was wrong: ask about each one.
        QList<QStringList> singles;
        for (const QString &path : likely_owned)
            singles << dpkg_search_argv({path});
        const auto single_results = query_side_by_side(singles);
        for (qsizetype i = 0; i < likely_owned.size(); ++i) {
            const auto &result = single_results[static_cast<size_t>(i)];
            if (!result)
                return std::nullopt;
            if (path_unowned(*result, likely_owned[i]))
                unowned.insert(likely_owned[i]);
        }
    }

    QStringList ordered;
    for (const QString &path : paths) {
        if (unowned.contains(path))
            ordered << path;
    }
    return ordered;
}
