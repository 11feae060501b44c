#include "probe/grub_script_owners.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <QFile>

#include "exec/std_string.h"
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

// dpkg's answers are read by their English words ("no path found matching
// pattern"); on a desktop in another language they would be translated and
// every unowned script taken for a failure. They are read as the bytes dpkg
// wrote: it names each pattern byte for byte, a CR in a name included.
std::optional<ProcessResult> query_dpkg(const QStringList &argv)
{
    return query_tool(argv, {{QByteArrayLiteral("LC_ALL"), QByteArrayLiteral("C")}}, true);
}

QList<QByteArray> encoded_patterns(const QStringList &paths)
{
    QList<QByteArray> patterns;
    for (const QString &path : paths)
        patterns << QFile::encodeName(dpkg_search_argument(path));
    return patterns;
}

QString first_line_of(const QString &text)
{
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    }
    return {};
}

// The paths `dpkg -S {paths}` names as matching nothing. Exit 0: it owns
// every path. Exit 1 is an answer only when dpkg says nothing but its "no path
// found" lines, one for at least one path asked: a lost file list gives exit 1
// and a warning, and then every path of that package reads as unmatched,
// 00_header and 10_linux among them. Any other status (2 for a broken
// database, minus a signal), or exit 1 with other text or none, is no answer
// at all and must never make a stock script foreign.
QStringList unmatched_paths(const ProcessResult &result, const QStringList &paths)
{
    if (result.code == 0)
        return {};
    if (result.code != 1)
        throw DpkgQueryError(result.code, first_line_of(result.err));
    const QList<QByteArray> patterns = encoded_patterns(paths);
    const DpkgSearchErrors errors = read_dpkg_search_errors(result.err_bytes, patterns);
    if (!errors.other.isEmpty())
        throw DpkgQueryError(result.code, errors.other);
    if (errors.unmatched.isEmpty())
        throw DpkgQueryError(result.code, QString());
    QStringList unmatched;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (errors.unmatched.contains(patterns[i]))
            unmatched << paths[i];
    }
    return unmatched;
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
        const QByteArray raw = bytes_of(name);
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
    : std::runtime_error("dpkg -S failed: " + std_string_of(first_error_line)), code_(code),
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
        unowned << unmatched_paths(*result, {path});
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
    return unmatched_paths(*all, paths);
}
