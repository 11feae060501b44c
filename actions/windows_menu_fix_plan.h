#pragma once

#include <QString>
#include <QStringList>

#include "exec/command_step.h"
#include "probe/grub_defaults.h"

// The fix Diagnose offers when Windows is missing from the GRUB menu because
// update-grub does not run os-prober or the menu is hidden: a settings file
// of Ostrel's own in /etc/default/grub.d, then update-grub. /etc/default/grub
// and the distribution's files are left as they are; deleting this one file
// and rebuilding the menu undoes the fix.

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

// `dir` stands for /etc/default/grub.d (GRUB_DEFAULTS_DIR on a real machine).
CommandSequence windows_menu_fix_sequence(const WindowsMenuFix &fix, const QString &dir = GRUB_DEFAULTS_DIR);

inline const QString WINDOWS_MENU_FIX_TITLE = QStringLiteral("Show Windows in the boot menu?");
QString windows_menu_fix_explanation(const WindowsMenuFix &fix);
