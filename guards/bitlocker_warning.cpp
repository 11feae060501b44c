#include "guards/bitlocker_warning.h"

#include <QCoreApplication>

#include "guards/joined_names.h"

QString suspend_bitlocker_how()
{
    return QCoreApplication::translate("BitlockerWarning", "\"Suspend protection\" in Windows' BitLocker settings");
}

QString bitlocker_warning(const BitLockerScan &scan)
{
    if (!scan.partitions) {
        //: %1 is why lsblk could not be read, %2 where BitLocker is suspended ("Suspend protection" in ...)
        return QCoreApplication::translate(
                   "BitlockerWarning",
                   "BitLocker: whether a partition of this machine is encrypted with BitLocker could not "
                   "be checked (%1). If Windows uses BitLocker, this change to how the machine starts can "
                   "make it ask for its recovery key at the next start: have the key at hand and suspend "
                   "BitLocker in Windows first (%2).")
            .arg(scan.unread, suspend_bitlocker_how());
    }
    if (scan.partitions->isEmpty())
        return {};
    const int count = static_cast<int>(scan.partitions->size());
    if (count == 1) {
        //: %1 is a partition such as /dev/nvme0n1p3, %2 where BitLocker is suspended
        return QCoreApplication::translate(
                   "BitlockerWarning",
                   "BitLocker: %1 is encrypted with BitLocker. This change to how the machine starts can make "
                   "Windows ask for its BitLocker recovery key at the next start, and without the key Windows "
                   "and its files stay locked. Before you go on, have the recovery key at hand and suspend "
                   "BitLocker in Windows (%2). Ostrel changes no Secure Boot or TPM setting.")
            .arg(joined_names(*scan.partitions), suspend_bitlocker_how());
    }
    //: %1 lists the partitions ("/dev/nvme0n1p3 and /dev/sda2"), %2 where BitLocker is suspended
    return QCoreApplication::translate(
               "BitlockerWarning",
               "BitLocker: %1 are encrypted with BitLocker. This change to how the machine starts can make "
               "Windows ask for its BitLocker recovery key at the next start, and without the key Windows "
               "and its files stay locked. Before you go on, have the recovery key at hand and suspend "
               "BitLocker in Windows (%2). Ostrel changes no Secure Boot or TPM setting.",
               nullptr, count)
        .arg(joined_names(*scan.partitions), suspend_bitlocker_how());
}
