#pragma once

#include <optional>
#include <stdexcept>

#include <QString>
#include <QStringList>

// Which of GRUB's menu scripts no installed package owns, read through dpkg -S:
// what the deep clean moves aside and Diagnose names. Everything here runs on
// the calling (UI) thread's behalf and logs nothing.

inline const QString GRUB_SCRIPTS_DIR = QStringLiteral("/etc/grub.d");

struct GrubScriptListing {
    // Real paths ("/etc/grub.d/{name}") of the regular files, links followed,
    // other than README, sorted by character code.
    QStringList paths;
    // Real paths of the regular files whose names are not valid UTF-8, as
    // readable_name shows them ("/etc/grub.d/06_\xff"), in the same order.
    // They cannot be named in a command, so the clean must not go on.
    QStringList undecodable;
    // Set when the folder cannot be listed, as "[Errno 2] No such file or
    // directory: '/etc/grub.d'".
    std::optional<QString> error;
};

// `listed_dir` is where the folder is read (a scenario's root in tests); the
// paths returned always name the real folder, as the commands must.
GrubScriptListing list_grub_scripts(const QString &listed_dir);

// `dpkg -S` takes its arguments as patterns once they hold *, ?, [ or \, so a
// script named "1*" would be "owned" because /etc/grub.d/10_linux is. Escaped,
// every path is matched literally.
QString dpkg_search_argument(const QString &path);

// `dpkg -S` ran but did not answer: any exit status but 0 (every path owned)
// and 1 (some path not owned), such as 2 for a broken database, or a signal;
// or exit 1 with a warning or an error besides its "no path found" lines, as
// when a package's file list is missing and all of its files read as unowned.
// Counting its paths as not owned would quarantine the stock scripts.
class DpkgQueryError : public std::runtime_error {
public:
    DpkgQueryError(int code, const QString &first_error_line);
    int code() const { return code_; } // exit status, or minus the signal
    const QString &first_error_line() const { return first_error_line_; }

private:
    int code_;
    QString first_error_line_;
};

// The paths of `paths` that no installed package owns, in the order given;
// nullopt when dpkg is not installed. Throws DpkgQueryError when the call exits
// with anything but 0 or 1, or with 1 and any text but dpkg's "no path found"
// lines (or none of them), and ToolStartError when dpkg is there but cannot be
// started.
//
// One call asks about all paths together: exit 0, every path is owned; exit 1,
// the paths its "no path found" lines name, matched byte for byte with the
// patterns asked, are not owned, and the others are.
std::optional<QStringList> unowned_paths(const QStringList &paths);

// The same answer from one `dpkg -S` per path, one after another: the plain
// rule itself, kept as the reference the fast form is measured and tested against.
std::optional<QStringList> unowned_paths_one_by_one(const QStringList &paths);
