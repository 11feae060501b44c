#include "guards/bitlocker_warning.h"

QString joined_names(const QStringList &names)
{
    if (names.size() < 2)
        return names.value(0);
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
}

QString bitlocker_warning(const BitLockerScan &scan)
{
    if (!scan.partitions) {
        return QStringLiteral("BitLocker: whether a partition of this machine is encrypted with BitLocker could not "
                              "be checked (%1). If Windows uses BitLocker, this change to how the machine starts can "
                              "make it ask for its recovery key at the next start: have the key at hand and suspend "
                              "BitLocker in Windows first (%2).")
            .arg(scan.unread, SUSPEND_BITLOCKER_HOW);
    }
    if (scan.partitions->isEmpty())
        return {};
    const bool one = scan.partitions->size() == 1;
    return QStringLiteral("BitLocker: %1 %2 encrypted with BitLocker. This change to how the machine starts can make "
                          "Windows ask for its BitLocker recovery key at the next start, and without the key Windows "
                          "and its files stay locked. Before you go on, have the recovery key at hand and suspend "
                          "BitLocker in Windows (%3). Ostrel changes no Secure Boot or TPM setting.")
        .arg(joined_names(*scan.partitions), one ? QStringLiteral("is") : QStringLiteral("are"), SUSPEND_BITLOCKER_HOW);
}
