#pragma once

#include <QString>

// Whether grub.cfg's top-level menu offers Windows (os-prober's entries are
// titled "Windows Boot Manager (on /dev/sda1)").
bool grub_menu_offers_windows(const QString &grub_cfg);
