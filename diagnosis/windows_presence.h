#pragma once

#include <QStringList>

#include "diagnosis/machine_facts.h"

// What shows that Windows is on this machine, each in the summary's words:
// its firmware entry ("Windows Boot Manager", or one that starts
// \EFI\Microsoft\Boot\bootmgfw.efi) when it is active and its partition is
// attached, its loader on the mounted ESP, or an
// NTFS or BitLocker partition on a disk that also holds a Microsoft reserved
// partition. An NTFS partition alone is not Windows: data disks and USB
// sticks carry NTFS too. Empty when nothing shows it.
QStringList windows_evidence(const MachineFacts &facts);

// A firmware entry that would start Windows, by its label or its loader path.
bool is_windows_entry(const FirmwareEntry &entry);
// Such an entry that shows Windows: active, and its partition on an attached
// drive. An inactive one, one on a partition no drive has, or one that names
// no partition (a VenHw() leftover) starts nothing.
bool entry_shows_windows(const FirmwareEntry &entry, const MachineFacts &facts);
