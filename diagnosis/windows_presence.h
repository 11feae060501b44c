#pragma once

#include <QStringList>

#include "diagnosis/machine_facts.h"

// What shows that Windows is on this machine, each in the summary's words:
// its firmware entry ("Windows Boot Manager", or one that starts
// \EFI\Microsoft\Boot\bootmgfw.efi), its loader on the mounted ESP, or an
// NTFS or BitLocker partition on a disk that also holds a Microsoft reserved
// partition. An NTFS partition alone is not Windows: data disks and USB
// sticks carry NTFS too. Empty when nothing shows it.
QStringList windows_evidence(const MachineFacts &facts);
