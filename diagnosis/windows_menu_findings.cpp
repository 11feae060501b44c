#include "diagnosis/windows_menu_findings.h"

#include <QCoreApplication>
#include <QFile>

#include "diagnosis/summary_lines.h"
#include "diagnosis/windows_presence.h"

namespace {

using finding::ok;
using finding::warn;

QString setting_text(const QString &key, const GrubSetting &setting)
{
    //: %1=%2 is a GRUB setting such as GRUB_TIMEOUT=0, %3 the file that sets it
    return QCoreApplication::translate("WindowsMenuFindings", "%1=%2 in %3")
        .arg(key, setting.value.value_or(QString()), setting.set_in);
}

std::optional<QString> os_prober_off_reason(const GrubDefaults &defaults)
{
    if (os_prober_enabled(defaults) != std::optional<bool>(false))
        return std::nullopt;
    const GrubSetting &disable = defaults.disable_os_prober;
    if (!disable.value)
        return QCoreApplication::translate(
            "WindowsMenuFindings",
            "os-prober is switched off (GRUB_DISABLE_OS_PROBER is not set, and since GRUB 2.06 that "
            "means off)");
    //: %1 is a setting with its file ("GRUB_DISABLE_OS_PROBER=true in /etc/default/grub")
    return QCoreApplication::translate("WindowsMenuFindings", "os-prober is switched off (%1)")
        .arg(setting_text(QStringLiteral("GRUB_DISABLE_OS_PROBER"), disable));
}

std::optional<QString> hidden_menu_reason(const GrubDefaults &defaults)
{
    QStringList settings;
    if (style_hides_menu(defaults.timeout_style))
        settings.append(setting_text(QStringLiteral("GRUB_TIMEOUT_STYLE"), defaults.timeout_style));
    if (timeout_hides_menu(defaults.timeout))
        settings.append(setting_text(QStringLiteral("GRUB_TIMEOUT"), defaults.timeout));
    if (settings.isEmpty())
        return std::nullopt;
    //: %1 lists settings with their files ("GRUB_TIMEOUT=0 in /etc/default/grub")
    return QCoreApplication::translate("WindowsMenuFindings", "the menu is hidden (%1)")
        .arg(settings.join(QStringLiteral(", ")));
}

// What GRUB's settings leave unknown, one line each.
QList<LogLine> unknown_settings(const GrubDefaults &defaults)
{
    QList<LogLine> lines;
    if (const auto &why = defaults.disable_os_prober.unknown_because)
        //: %1 is why
        lines.append(warn(QCoreApplication::translate("WindowsMenuFindings",
                                                      "Whether update-grub runs os-prober could not be told: %1.")
                              .arg(*why)));
    if (!menu_hidden(defaults).has_value()) {
        const auto why = defaults.timeout_style.unknown_because ? defaults.timeout_style.unknown_because
                                                                : defaults.timeout.unknown_because;
        //: %1 is why
        lines.append(warn(QCoreApplication::translate("WindowsMenuFindings",
                                                      "Whether the GRUB menu is shown at boot could not be told: %1.")
                              .arg(*why)));
    }
    return lines;
}

// Our file under its name, when there is one that the fix did not write as it stands.
std::optional<QString> changed_own_file(const GrubDefaultsFiles &read)
{
    const QString path = GRUB_DEFAULTS_DIR + QLatin1Char('/') + WINDOWS_MENU_FILE_NAME;
    for (const GrubDefaultsFile &file : read.files)
        if (file.path == path && !is_own_windows_menu_file(file.text))
            return path;
    return std::nullopt;
}

// update-grub sources /etc/default/grub, then /etc/default/grub.d/*.cfg in the
// byte order of their names (the shell's glob), the last setting winning. A
// setting that keeps Windows out and comes from a file whose name sorts after
// Ostrel's own cannot be mended by that file: the first such file, or nullopt.
std::optional<QString> later_deciding_file(const GrubDefaults &defaults)
{
    const QString dir = GRUB_DEFAULTS_DIR + QLatin1Char('/');
    const QByteArray own = QFile::encodeName(WINDOWS_MENU_FILE_NAME);
    QList<const GrubSetting *> deciding;
    if (os_prober_off_reason(defaults))
        deciding.append(&defaults.disable_os_prober);
    if (style_hides_menu(defaults.timeout_style))
        deciding.append(&defaults.timeout_style);
    if (timeout_hides_menu(defaults.timeout))
        deciding.append(&defaults.timeout);
    for (const GrubSetting *setting : deciding) {
        if (setting->set_in.startsWith(dir) && QFile::encodeName(setting->set_in.mid(dir.size())) > own)
            return setting->set_in;
    }
    return std::nullopt;
}

QString missing_entry_line(const QStringList &evidence, const QStringList &reasons)
{
    const QString shown = evidence.join(QStringLiteral(", "));
    if (reasons.isEmpty())
        //: %1 says what shows Windows ("the firmware entry Boot0000 Windows Boot Manager")
        return QCoreApplication::translate("WindowsMenuFindings",
                                           "Windows is on this machine (%1), but the GRUB menu has no Windows entry.")
            .arg(shown);
    //: %1 says what shows Windows ("the firmware entry Boot0000 Windows Boot Manager"), %2 the reasons, separated by ";
    //: "
    return QCoreApplication::translate("WindowsMenuFindings",
                                       "Windows is on this machine (%1), but the GRUB menu has no Windows entry: %2.")
        .arg(shown, reasons.join(QStringLiteral("; ")));
}

WindowsMenuJudgement judge_missing_entry(const MachineFacts &facts, const QStringList &evidence)
{
    WindowsMenuJudgement judgement;
    const GrubDefaults &defaults = facts.grub_defaults;
    const bool settings_read = !facts.grub_defaults_files.unreadable;
    QStringList reasons;
    if (!facts.os_prober_installed)
        reasons.append(QCoreApplication::translate("WindowsMenuFindings", "os-prober is not installed"));
    bool mendable = false;
    if (settings_read) {
        for (const auto &reason : {os_prober_off_reason(defaults), hidden_menu_reason(defaults)}) {
            if (reason) {
                reasons.append(*reason);
                mendable = true;
            }
        }
    }
    const QList<LogLine> unknown = settings_read ? unknown_settings(defaults) : QList<LogLine>();
    const std::optional<QString> changed = changed_own_file(facts.grub_defaults_files);
    const std::optional<QString> later = mendable ? later_deciding_file(defaults) : std::nullopt;

    QString advice;
    if (!facts.os_prober_installed) {
        advice = QCoreApplication::translate("WindowsMenuFindings",
                                             "install it (sudo apt install os-prober), then press 1 again.");
    } else if (later) {
        //: %1 is a settings file in /etc/default/grub.d
        advice = QCoreApplication::translate(
                     "WindowsMenuFindings",
                     "%1 is read after the settings file Ostrel would write (update-grub reads "
                     "/etc/default/grub.d in the order of the names), so that file could not mend this and "
                     "Ostrel offers no fix: change the setting in %1, then press 3.")
                     .arg(*later);
    } else if (mendable && changed) {
        //: %1 is Ostrel's settings file in /etc/default/grub.d
        advice = QCoreApplication::translate(
                     "WindowsMenuFindings",
                     "%1 has been changed since Ostrel wrote it, so Ostrel leaves it alone: check it, or "
                     "delete it and press 1 again.")
                     .arg(*changed);
    } else if (mendable) {
        advice = QCoreApplication::translate(
            "WindowsMenuFindings",
            "Ostrel offers the fix next: a settings file of its own in /etc/default/grub.d, then "
            "update-grub.");
        judgement.fix = WindowsMenuFix{timeout_hides_menu(defaults.timeout), !facts.grub_defaults_files.dir_exists};
    } else if (settings_read && unknown.isEmpty()) {
        advice = QCoreApplication::translate("WindowsMenuFindings",
                                             "press 3: update-grub runs os-prober, which adds Windows.");
    }
    const QString line = missing_entry_line(evidence, reasons);
    judgement.lines.append(warn(advice.isEmpty() ? line : line + QStringLiteral(" → ") + advice));
    if (!settings_read) {
        //: %1 is why GRUB's settings could not be read
        judgement.lines.append(
            warn(QCoreApplication::translate("WindowsMenuFindings",
                                             "Whether update-grub runs os-prober and shows the menu was not "
                                             "checked: %1.")
                     .arg(*facts.grub_defaults_files.unreadable)));
    }
    judgement.lines.append(unknown);
    return judgement;
}

} // namespace

WindowsMenuJudgement judge_windows_menu(const MachineFacts &facts)
{
    const QStringList evidence = windows_evidence(facts);
    if (evidence.isEmpty())
        return {};
    if (facts.menu_unreadable) {
        //: %1 is why
        return {{warn(QCoreApplication::translate(
                          "WindowsMenuFindings",
                          "Whether the GRUB menu offers Windows was not checked: /boot/grub/grub.cfg could "
                          "not be read (%1).")
                          .arg(*facts.menu_unreadable))},
                std::nullopt};
    }
    if (facts.menu_offers_windows && *facts.menu_offers_windows)
        return {{ok(QCoreApplication::translate("WindowsMenuFindings", "The GRUB menu offers Windows."))},
                std::nullopt};
    return judge_missing_entry(facts, evidence);
}

void append_windows_menu_findings(QList<LogLine> &lines, const MachineFacts &facts)
{
    lines.append(judge_windows_menu(facts).lines);
}
