#pragma once

#include <ostream>

#include "probe/device_ancestry.h"
#include "probe/disk_probes.h"

// Readable GoogleTest failure messages for what the disk probes return.
inline void PrintTo(const PhysicalDisk &disk, std::ostream *os)
{
    *os << '{' << disk.path.toStdString() << ' ' << disk.transport.toStdString() << '}';
}

inline void PrintTo(const PartitionCandidate &candidate, std::ostream *os)
{
    *os << '{' << candidate.path.toStdString() << ' ' << candidate.uuid.toStdString() << '}';
}

inline void PrintTo(const DeviceAncestry &ancestry, std::ostream *os)
{
    *os << "partitions [";
    for (const QString &partition : ancestry.partitions)
        *os << partition.toStdString() << ' ';
    *os << "] disks [";
    for (const PhysicalDisk &disk : ancestry.disks)
        PrintTo(disk, os);
    *os << ']';
}
