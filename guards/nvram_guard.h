#pragma once

#include <optional>

#include <QString>

#include "guards/guard_verdict.h"
#include "probe/efivars_space.h"

// grub-install with the id "ubuntu" rewrites the firmware entry of that name:
// it deletes the old one and writes a new one (Debian's grub-install keeps an
// entry that is already right). In a full NVRAM the new one cannot be written,
// while the deletion may already have happened: no "ubuntu" entry is left.
// Many firmwares free a deleted variable's space only while they start, so
// that deletion gains no room. Buttons 4, 7 and 8 ask before they run.

// The room a new entry and the rewritten BootOrder need with a wide margin
// (an entry takes a few hundred bytes).
inline constexpr qint64 NVRAM_ROOM_NEEDED = 16 * 1024;

inline const QString DELETE_CRASH_DUMPS_COMMAND = QStringLiteral("sudo rm /sys/firmware/efi/efivars/dump-type0-*");

// Refuses when crash dumps are there and the kernel does not report enough
// room, or when it reports too little; notes the dumps when it reports enough,
// and notes that the NVRAM was not checked when efivarfs could not be read.
GuardVerdict judge_nvram_room(const EfivarsSurvey &survey);

// "The firmware's NVRAM holds 3 crash dumps that Linux saved there
// (dump-type0-..., 48.0 KiB in all)"
QString dumps_held(const EfivarsSurvey &survey);

// "12.0 KiB"
QString kib(qint64 bytes);
