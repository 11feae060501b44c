#pragma once

#include <optional>

#include <QList>
#include <QString>

// GRUB's settings as update-grub sees them. grub-mkconfig sources
// /etc/default/grub (when it is a file), then every /etc/default/grub.d/*.cfg
// in the order its shell's glob gives (dash: byte order), so a later file's
// setting wins. All of them are world-readable: no root is needed to read them.

inline const QString GRUB_DEFAULTS_FILE = QStringLiteral("/etc/default/grub");
inline const QString GRUB_DEFAULTS_DIR = QStringLiteral("/etc/default/grub.d");

struct GrubDefaultsFile {
    QString path; // as on the machine: "/etc/default/grub.d/50_linuxmint.cfg"
    QString text;
};

// A settings file larger than this is not read (a link to /dev/zero would
// otherwise be read until memory runs out).
inline constexpr qint64 GRUB_SETTINGS_MAX_BYTES = 16 * 1024 * 1024;

// The files in the order they are sourced. A file that cannot be read ends
// the list: what it sets, and so what every later file's settings amount to, is unknown.
struct GrubDefaultsFiles {
    QList<GrubDefaultsFile> files;
    std::optional<QString> unreadable; // "/etc/default/grub.d/x.cfg could not be read (Permission denied)"
    bool dir_exists = false;           // /etc/default/grub.d
};

// Reads the files under `root` ("" for the real machine).
GrubDefaultsFiles read_grub_defaults_files(const QString &root);

// One setting after every file has been sourced.
struct GrubSetting {
    std::optional<QString> value; // nullopt: never set, or unknown
    QString set_in;               // the file whose line gave `value`
    // Why the value cannot be known without running the files: "line 3 of
    // /etc/default/grub is not a plain setting: if [ -e /x ]; then".
    std::optional<QString> unknown_because;
    bool operator==(const GrubSetting &) const = default;
};

struct GrubDefaults {
    GrubSetting disable_os_prober; // GRUB_DISABLE_OS_PROBER
    GrubSetting timeout_style;     // GRUB_TIMEOUT_STYLE
    GrubSetting timeout;           // GRUB_TIMEOUT
    bool operator==(const GrubDefaults &) const = default;
};

// Evaluates the files' plain settings (KEY=value, KEY="value", KEY='value')
// as the shell would. A line that only the shell can work out makes unknown
// the settings it may change: a computed value its own name and the names it
// may assign; any other statement (a command, an if, a source) every setting,
// for the rest of its file.
GrubDefaults evaluate_grub_defaults(const QList<GrubDefaultsFile> &files);

// Whether update-grub runs os-prober: grub-mkconfig sets
// GRUB_DISABLE_OS_PROBER=true before it sources the files, and 30_os-prober
// skips os-prober when the value is "true". nullopt: unknown.
std::optional<bool> os_prober_enabled(const GrubDefaults &defaults);

// Whether the menu is hidden at boot: GRUB_TIMEOUT_STYLE=hidden, or
// GRUB_TIMEOUT=0 (00_header takes an empty or missing timeout as 5 seconds).
// nullopt: unknown.
std::optional<bool> menu_hidden(const GrubDefaults &defaults);
bool style_hides_menu(const GrubSetting &timeout_style);
bool timeout_hides_menu(const GrubSetting &timeout);
