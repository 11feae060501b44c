#pragma once

#include <QString>
#include <QStringList>

#include "diagnosis/windows_menu_file.h"
#include "exec/command_step.h"
#include "probe/grub_defaults.h"

// The fix Diagnose offers when Windows is missing from the GRUB menu because
// update-grub does not run os-prober or the menu is hidden: a settings file
// of Ostrel's own in /etc/default/grub.d, then update-grub. /etc/default/grub
// and the distribution's files are left as they are; deleting this one file
// and rebuilding the menu undoes the fix.

// `dir` stands for /etc/default/grub.d (GRUB_DEFAULTS_DIR on a real machine).
CommandSequence windows_menu_fix_sequence(const WindowsMenuFix &fix, const QString &dir = GRUB_DEFAULTS_DIR);

QString windows_menu_fix_title();
QString windows_menu_fix_explanation(const WindowsMenuFix &fix);
