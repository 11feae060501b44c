#pragma once

#include <QString>
#include <QStringList>

// Ostrel's own settings file in /etc/default/grub.d: what it sets, its text and
// how it is recognised. Diagnose decides whether it is needed and with what;
// the Windows-menu fix writes it.

// The last file sourced wins. dash sorts the glob by bytes, digits before
// letters, so "99_..." would still come before Ubuntu's init-select.cfg and
// kdump-tools.cfg; "zz-" comes after Mint's 50_linuxmint.cfg and all of them.
inline const QString WINDOWS_MENU_FILE_NAME = QStringLiteral("zz-ostrel-windows-menu.cfg");

struct WindowsMenuFix {
    // Also GRUB_TIMEOUT=10, when the timeout is 0 now: a menu shown for no
    // time is not seen. Any other timeout is the user's and stays (a missing
    // one means 5 seconds); 10 is what Ubuntu's own 30_os-prober sets when it
    // finds another system and the timeout is 0.
    bool set_timeout = false;
    bool create_dir = false; // /etc/default/grub.d does not exist yet
    bool operator==(const WindowsMenuFix &) const = default;
};

// The file's lines, the first of them marking it as Ostrel's.
QStringList windows_menu_file_lines(const WindowsMenuFix &fix);
// The file's text as the fix writes it.
QString windows_menu_file_text(const WindowsMenuFix &fix);
// Whether `text` is a file the fix wrote, unchanged since.
bool is_own_windows_menu_file(const QString &text);
