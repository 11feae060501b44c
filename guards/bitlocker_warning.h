#pragma once

#include <QString>

#include "probe/bitlocker.h"

// A change to how the machine starts (GRUB reinstalled, the firmware's boot
// order or entries changed) changes what the TPM measures, and Windows then
// asks for its BitLocker recovery key at the next start: without the key,
// Windows and its files stay locked. Suspending BitLocker in Windows first
// lets it start once without the key. Ostrel changes no Secure Boot or TPM
// setting itself.

// Where in Windows BitLocker is suspended, as its settings name it.
QString suspend_bitlocker_how();

// The warning of the confirmations of buttons 4 to 8 that change the boot
// path; empty when lsblk showed no BitLocker partition. Unknown is not absent:
// when the partitions could not be read, it says so.
QString bitlocker_warning(const BitLockerScan &scan);
