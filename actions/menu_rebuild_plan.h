#pragma once

#include <QString>

#include "exec/command_step.h"

// Button 3: update-grub alone, the simplest action that asks before it runs.

inline const QString MENU_REBUILD_TITLE = QStringLiteral("Rebuild boot menu");
inline const QString MENU_REBUILD_TIP =
    QStringLiteral("Tip: if you want the external Mint in the menu, plug the external drive in BEFORE running this. "
                   "This action rewrites the menu only; it does not touch the EFI bootloader.");

CommandSequence menu_rebuild_sequence();
