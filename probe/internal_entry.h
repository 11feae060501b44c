#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "probe/block_device_list.h"
#include "probe/efibootmgr_listing.h"

// Where a firmware entry's partition is, as far as the machine can tell.
enum class EntryPlace {
    Internal, // on an attached disk that is not on USB
    Usb,      // on the external USB drive
    Detached, // a partition that no attached disk has
    Unknown,  // the entry names no partition (efibootmgr 17 without -v), or the disks could not be read
};

// `devices`: nullopt when the block devices could not be read.
EntryPlace entry_place(const FirmwareEntry &entry, const std::optional<QList<BlockDevice>> &devices);

// The firmware entry of the Mint on the internal drive, the one button 5 puts
// back first and Diagnose checks: among the active entries labelled "ubuntu"
// (any letter case, the whole label), those not known to be on the USB drive
// or on a detached disk; of these, one known to be internal before one whose
// place is unknown; and then the one the firmware tries first (BootOrder),
// entries missing from BootOrder last in listing order. nullptr when none.
const FirmwareEntry *internal_mint_entry(const FirmwareBoot &boot, const std::optional<QList<BlockDevice>> &devices);
