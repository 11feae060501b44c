#include "actions/windows_menu_fix_plan.h"

#include "exec/shell_quote.h"
#include "probe/boot_tools.h"

namespace {

QString file_path(const QString &dir)
{
    return dir + QLatin1Char('/') + WINDOWS_MENU_FILE_NAME;
}

} // namespace

CommandSequence windows_menu_fix_sequence(const WindowsMenuFix &fix, const QString &dir)
{
    CommandSequence steps;
    if (fix.create_dir)
        steps.append({QStringLiteral("Create ") + dir, {QStringLiteral("mkdir"), QStringLiteral("-p"), dir}});
    // The lines are the shell's arguments, so the script stays the same
    // whatever they hold. umask 022: the file is world-readable like the other
    // settings files, so that Diagnose can read it without root.
    const QString script = QStringLiteral("umask 022; printf \"%s\\n\" \"$@\" > ") + shell_quote(file_path(dir));
    QStringList write{QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh")};
    write.append(windows_menu_file_lines(fix));
    steps.append({QStringLiteral("Write ") + file_path(dir), write, true});
    steps.append({QStringLiteral("Regenerate the boot menu"), boot_tools::update_grub(), true});
    return steps;
}

QString windows_menu_fix_explanation(const WindowsMenuFix &fix)
{
    const QString path = file_path(GRUB_DEFAULTS_DIR);
    return QStringLiteral("Windows is on this machine, but the GRUB menu does not offer it. This writes %1, a settings "
                          "file of Ostrel's own that lets update-grub run os-prober (which adds Windows to the menu) "
                          "and shows the menu at boot%2, then rebuilds the menu. /etc/default/grub and the other "
                          "settings files are not changed.\n\nTo go back: delete %1 (sudo rm %1), then press 3.")
        .arg(path, fix.set_timeout ? QStringLiteral(" for 10 seconds") : QString());
}
