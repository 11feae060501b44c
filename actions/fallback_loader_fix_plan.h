#pragma once

#include <optional>

#include <QString>

#include "diagnosis/fallback_fix_judgement.h"
#include "exec/command_step.h"

// Firmware that skips the boot order (many HP, some Lenovo and MSI machines)
// starts the internal ESP's fallback loader, EFI/BOOT/BOOTX64.EFI, whatever
// the "ubuntu" entry says. The fix puts Mint's own loader there too, as a
// removable-media install would: copies of the files in EFI/ubuntu that the
// "ubuntu" entry starts. What EFI/BOOT held is kept first, under a numbered
// folder name, and each file is written beside its place and then renamed
// over it, so that a fallback loader is always whole.

QString fallback_fix_action();
QString fallback_fix_title();
inline const QString FALLBACK_KEPT_PREFIX = QStringLiteral("EFI/BOOT-kept-by-ostrel-");

// `esp` is the ESP's mount point.
CommandSequence fallback_fix_sequence(const QString &esp);
QString fallback_fix_explanation(const QString &reason);
