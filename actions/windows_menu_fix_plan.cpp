#include "actions/windows_menu_fix_plan.h"

#include <QCoreApplication>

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
        //: A step's name; %1 is a folder, /etc/default/grub.d.
        steps.append({QCoreApplication::translate("WindowsMenuFixPlan", "Create %1").arg(dir),
                      {QStringLiteral("mkdir"), QStringLiteral("-p"), dir}});
    // The lines are the shell's arguments, so the script stays the same
    // whatever they hold. umask 022: the file is world-readable like the other
    // settings files, so that Diagnose can read it without root.
    const QString script = QStringLiteral("umask 022; printf \"%s\\n\" \"$@\" > ") + shell_quote(file_path(dir));
    QStringList write{QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh")};
    write.append(windows_menu_file_lines(fix));
    //: A step's name; %1 is the settings file it writes.
    steps.append({QCoreApplication::translate("WindowsMenuFixPlan", "Write %1").arg(file_path(dir)), write, true});
    steps.append({QCoreApplication::translate("WindowsMenuFixPlan", "Regenerate the boot menu"),
                  boot_tools::update_grub(), true});
    return steps;
}

QString windows_menu_fix_title()
{
    return QCoreApplication::translate("WindowsMenuFixPlan", "Show Windows in the boot menu?");
}

QString windows_menu_fix_explanation(const WindowsMenuFix &fix)
{
    const QString path = file_path(GRUB_DEFAULTS_DIR);
    const QString remove = QStringLiteral("sudo rm ") + path;
    if (fix.set_timeout)
        //: %1 is the settings file, such as /etc/default/grub.d/zz-ostrel-windows-menu.cfg, %2 the command that deletes
        //: it.
        return QCoreApplication::translate("WindowsMenuFixPlan",
                                           "Windows is on this machine, but the GRUB menu does not offer it. This "
                                           "writes %1, a settings file of Ostrel's own that lets update-grub run "
                                           "os-prober (which adds Windows to the menu) and shows the menu at boot for "
                                           "10 seconds, then rebuilds the menu. /etc/default/grub and the other "
                                           "settings files are not changed.\n\nTo go back: delete %1 (%2), then "
                                           "press 3.")
            .arg(path, remove);
    //: %1 is the settings file, such as /etc/default/grub.d/zz-ostrel-windows-menu.cfg, %2 the command that deletes it.
    return QCoreApplication::translate("WindowsMenuFixPlan",
                                       "Windows is on this machine, but the GRUB menu does not offer it. This writes "
                                       "%1, a settings file of Ostrel's own that lets update-grub run os-prober "
                                       "(which adds Windows to the menu) and shows the menu at boot, then rebuilds "
                                       "the menu. /etc/default/grub and the other settings files are not "
                                       "changed.\n\nTo go back: delete %1 (%2), then press 3.")
        .arg(path, remove);
}
