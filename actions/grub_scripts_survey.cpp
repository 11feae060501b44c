#include "actions/grub_scripts_survey.h"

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

#include "actions/deep_clean_plan.h"
#include "exec/text_decode.h"
#include "exec/tool_query.h"

namespace {

bool is_regular_file(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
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
                results[i] = query_tool(queries.at(static_cast<qsizetype>(i)));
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
    const QString listed_prefix = listed_dir + QLatin1Char('/');
    for (const std::string &raw : names) {
        const QString name = QFile::decodeName(QByteArray::fromStdString(raw));
        if (name == QLatin1String("README") || !is_regular_file(listed_prefix + name))
            continue;
        listing.paths << GRUB_SCRIPTS_DIR + QLatin1Char('/') + name;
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

std::optional<QStringList> unowned_paths_one_by_one(const QStringList &paths)
{
    QStringList unowned;
    for (const QString &path : paths) {
        const auto result = query_tool(dpkg_search_argv({path}));
        if (!result)
            return std::nullopt;
        if (result->code != 0)
            unowned << path;
    }
    return unowned;
}

std::optional<QStringList> unowned_paths(const QStringList &paths)
{
    if (paths.isEmpty())
        return QStringList();
    const auto all = query_tool(dpkg_search_argv(paths));
    if (!all)
        return std::nullopt;
    if (all->code == 0)
        return QStringList();
    if (paths.size() == 1)
        return paths;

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
        if (results[first_suspect + static_cast<size_t>(i)]->code != 0)
            unowned.insert(suspects[i]);
    }
    if (!likely_owned.isEmpty() && results[0]->code != 0) {
        // The guess was wrong (or dpkg failed otherwise): ask about each one.
        if (likely_owned.size() == 1) {
            unowned.insert(likely_owned.front());
        } else {
            QList<QStringList> singles;
            for (const QString &path : likely_owned)
                singles << dpkg_search_argv({path});
            const auto single_results = query_side_by_side(singles);
            for (qsizetype i = 0; i < likely_owned.size(); ++i) {
                const auto &result = single_results[static_cast<size_t>(i)];
                if (!result)
                    return std::nullopt;
                if (result->code != 0)
                    unowned.insert(likely_owned[i]);
            }
        }
    }

    QStringList ordered;
    for (const QString &path : paths) {
        if (unowned.contains(path))
            ordered << path;
    }
    return ordered;
}

QStringList custom_files_with_entries(const QString &listed_dir, const QStringList &foreign)
{
    QStringList modified;
    for (const QString &name : {QStringLiteral("40_custom"), QStringLiteral("41_custom")}) {
        const QString real = GRUB_SCRIPTS_DIR + QLatin1Char('/') + name;
        const QString listed = listed_dir + QLatin1Char('/') + name;
        if (foreign.contains(real) || !is_regular_file(listed))
            continue;
        QFile file(listed);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            continue;
        // Undecodable bytes are dropped, not replaced, so "menu\xffentry" still reads as "menuentry".
        QString text = decode_locale(bytes);
        text.remove(QChar::ReplacementCharacter);
        if (text.contains(QLatin1String("menuentry")))
            modified << real;
    }
    return modified;
}

GrubScriptsSurvey survey_grub_scripts(const QString &listed_dir)
{
    GrubScriptsSurvey survey;
    const GrubScriptListing listing = list_grub_scripts(listed_dir);
    if (listing.error) {
        survey.refusal = grub_scripts_unreadable_message(*listing.error);
        return survey;
    }
    const auto foreign = unowned_paths(listing.paths);
    if (!foreign) {
        survey.refusal = DEEP_CLEAN_NO_DPKG_MESSAGE;
        return survey;
    }
    survey.foreign = *foreign;
    survey.modified = custom_files_with_entries(listed_dir, survey.foreign);
    return survey;
}
