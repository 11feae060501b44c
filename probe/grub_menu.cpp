#include "probe/grub_menu.h"

#include <QStringList>

bool grub_menu_offers_windows(const QString &grub_cfg)
{
    // menuentry 'Windows Boot Manager (on /dev/sda1)' --class windows --class os $menuentry_id_option ...
    for (const QString &line : grub_cfg.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("menuentry")) && line.contains(QLatin1String("windows"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}
