#include "probe/grub_defaults.h"

#include <cerrno>
#include <cstring>

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <unistd.h>

#include "exec/text_decode.h"
#include "probe/shell_assignment.h"

namespace {

struct Key {
    const char *name;
    GrubSetting GrubDefaults::*setting;
};

const Key KEYS[] = {
    {"GRUB_DISABLE_OS_PROBER", &GrubDefaults::disable_os_prober},
    {"GRUB_TIMEOUT_STYLE", &GrubDefaults::timeout_style},
    {"GRUB_TIMEOUT", &GrubDefaults::timeout},
};

void make_unknown(GrubSetting &setting, const QString &why)
{
    setting = {std::nullopt, QString(), why};
}

QString line_of(qsizetype index, const QString &path)
{
    //: Where a setting is: %1 is a line's number, %2 a file such as /etc/default/grub
    return QCoreApplication::translate("GrubDefaults", "line %1 of %2").arg(QString::number(index + 1), path);
}

// A computed value may assign `name` (${NAME:=...}, $((NAME=...))) when it
// names it other than as a plain read, $NAME or ${NAME}.
bool may_assign(QString value, const QString &name)
{
    value.remove(QRegularExpression(QStringLiteral("\\$\\{%1\\}|\\$%1(?![A-Za-z0-9_])").arg(name)));
    return value.contains(QRegularExpression(QStringLiteral("(?<![A-Za-z0-9_])%1(?![A-Za-z0-9_])").arg(name)));
}

void source_file(GrubDefaults &defaults, const GrubDefaultsFile &file)
{
    const QStringList lines = file.text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const ShellLine line = read_shell_line(lines.at(i));
        if (line.kind == ShellLine::Kind::Other) {
            // A command can set anything, and an if or a return can skip the
            // lines after it: nothing after it in this file can be trusted.
            //: %1 is "line 3 of /etc/default/grub", %2 that line
            const QString goes_on =
                QCoreApplication::translate("GrubDefaults", "%1 goes on over the lines after it: %2");
            //: %1 is "line 3 of /etc/default/grub", %2 that line
            const QString not_plain = QCoreApplication::translate("GrubDefaults", "%1 is not a plain setting: %2");
            const QString why = line.continues ? goes_on : not_plain;
            for (const Key &key : KEYS)
                make_unknown(defaults.*key.setting, why.arg(line_of(i, file.path), lines.at(i).trimmed()));
            return;
        }
        for (const Key &key : KEYS) {
            const QString name = QLatin1String(key.name);
            GrubSetting &setting = defaults.*key.setting;
            if (line.kind == ShellLine::Kind::Literal && line.name == name) {
                setting = {line.value, file.path, std::nullopt};
            } else if (line.kind == ShellLine::Kind::Computed && (line.name == name || may_assign(line.value, name))) {
                make_unknown(setting,
                             //: %1 is "line 3 of /etc/default/grub", %2 that line
                             QCoreApplication::translate("GrubDefaults", "%1 needs the shell to work out its value: %2")
                                 .arg(line_of(i, file.path), lines.at(i).trimmed()));
            }
        }
    }
}

} // namespace

GrubDefaultsFiles read_grub_defaults_files(const QString &root)
{
    GrubDefaultsFiles read;
    auto read_file = [&read, &root](const QString &path) {
        QFile file(root + path);
        if (!file.open(QIODevice::ReadOnly)) {
            //: %1 is a file, %2 why it could not be read
            read.unreadable =
                QCoreApplication::translate("GrubDefaults", "%1 could not be read (%2)").arg(path, file.errorString());
            return false;
        }
        // A settings file of a few lines, never a stream: bounded like the other readers.
        const QByteArray bytes = file.read(GRUB_SETTINGS_MAX_BYTES + 1);
        if (file.error() != QFileDevice::NoError) {
            //: %1 is a file, %2 why it could not be read
            read.unreadable =
                QCoreApplication::translate("GrubDefaults", "%1 could not be read (%2)").arg(path, file.errorString());
            return false;
        }
        if (bytes.size() > GRUB_SETTINGS_MAX_BYTES) {
            //: %1 is a file, %2 a number of MiB
            read.unreadable =
                QCoreApplication::translate("GrubDefaults", "%1 could not be read (it is larger than %2 MiB)")
                    .arg(path, QString::number(GRUB_SETTINGS_MAX_BYTES / (1024 * 1024)));
            return false;
        }
        read.files.append({path, decode_locale(bytes)});
        return true;
    };
    // grub-mkconfig: "if test -f /etc/default/grub; then . /etc/default/grub; fi"
    if (QFileInfo(root + GRUB_DEFAULTS_FILE).isFile() && !read_file(GRUB_DEFAULTS_FILE))
        return read;

    const QString dir = root + GRUB_DEFAULTS_DIR;
    read.dir_exists = QFileInfo(dir).isDir();
    if (!read.dir_exists)
        return read;
    if (::access(QFile::encodeName(dir).constData(), R_OK | X_OK) != 0) {
        //: %1 is a folder, %2 why it could not be listed
        read.unreadable = QCoreApplication::translate("GrubDefaults", "%1 could not be listed (%2)")
                              .arg(GRUB_DEFAULTS_DIR, QString::fromLocal8Bit(std::strerror(errno)));
        return read;
    }
    // The glob "*.cfg": names without a leading dot, in letter case as written.
    QStringList names = QDir(dir).entryList({QStringLiteral("*.cfg")}, QDir::Files | QDir::CaseSensitive, QDir::NoSort);
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return QFile::encodeName(a) < QFile::encodeName(b); });
    for (const QString &name : std::as_const(names)) {
        if (!read_file(GRUB_DEFAULTS_DIR + QLatin1Char('/') + name))
            break;
    }
    return read;
}

GrubDefaults evaluate_grub_defaults(const QList<GrubDefaultsFile> &files)
{
    GrubDefaults defaults;
    for (const GrubDefaultsFile &file : files)
        source_file(defaults, file);
    return defaults;
}

std::optional<bool> os_prober_enabled(const GrubDefaults &defaults)
{
    const GrubSetting &disable = defaults.disable_os_prober;
    if (disable.unknown_because)
        return std::nullopt;
    return disable.value && *disable.value != QLatin1String("true");
}

bool style_hides_menu(const GrubSetting &timeout_style)
{
    return timeout_style.value == QStringLiteral("hidden");
}

bool timeout_hides_menu(const GrubSetting &timeout)
{
    bool number = false;
    return timeout.value && timeout.value->toInt(&number) == 0 && number;
}

std::optional<bool> menu_hidden(const GrubDefaults &defaults)
{
    if (style_hides_menu(defaults.timeout_style) || timeout_hides_menu(defaults.timeout))
        return true;
    if (defaults.timeout_style.unknown_because || defaults.timeout.unknown_because)
        return std::nullopt;
    return false;
}
