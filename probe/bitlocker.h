#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "probe/block_device_list.h"

// Whether a partition of this machine is encrypted with BitLocker, as lsblk
// tells it (FSTYPE "BitLocker"; a suspended BitLocker reads the same).
struct BitLockerScan {
    // The BitLocker partitions ("/dev/nvme0n1p3"); nullopt when the block
    // devices could not be read, which `unread` then says why.
    std::optional<QStringList> partitions;
    QString unread;

    static BitLockerScan found(const QStringList &partitions) { return {partitions, {}}; }
    static BitLockerScan unknown(const QString &why) { return {std::nullopt, why}; }
};

QStringList bitlocker_partitions(const QList<BlockDevice> &devices);

// Asks lsblk on the calling thread. An lsblk that is missing, fails, cannot be
// started or lists no device leaves the answer unknown; one that does not
// answer in time throws QueryTimedOut, as every bounded query does.
BitLockerScan probe_bitlocker();
