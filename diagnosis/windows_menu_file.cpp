#include "diagnosis/windows_menu_file.h"

QStringList windows_menu_file_lines(const WindowsMenuFix &fix)
{
    QStringList lines{
        QStringLiteral("# Written by Ostrel: update-grub runs os-prober (which adds Windows) and shows the menu."),
        QStringLiteral(
            "# To go back, delete this file, then rebuild the menu (button 3 in Ostrel, or sudo update-grub)."),
        QStringLiteral("GRUB_DISABLE_OS_PROBER=false"),
        QStringLiteral("GRUB_TIMEOUT_STYLE=menu"),
    };
    if (fix.set_timeout)
        lines.append(QStringLiteral("GRUB_TIMEOUT=10"));
    return lines;
}

QString windows_menu_file_text(const WindowsMenuFix &fix)
{
    return windows_menu_file_lines(fix).join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool is_own_windows_menu_file(const QString &text)
{
    return text == windows_menu_file_text({false, false}) || text == windows_menu_file_text({true, false});
}
