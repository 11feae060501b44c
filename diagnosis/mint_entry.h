#pragma once

#include "diagnosis/machine_facts.h"

// The firmware entry of this machine's internal Mint as Diagnose judges it.
// Run from the internal Mint, it is the active "ubuntu" entry that starts the
// ESP mounted at /boot/efi, when one does (with two ESPs, each may have an
// "ubuntu" entry, and the boot order alone does not tell which is this
// Mint's); otherwise, and from a USB system, the one internal_mint_entry()
// chooses. nullptr when there is none.
const FirmwareEntry *this_mint_entry(const MachineFacts &facts);

// Run from the internal Mint, another active "ubuntu" entry than
// this_mint_entry(), on another partition: it starts another ESP's GRUB.
// nullptr when there is none or that cannot be told.
const FirmwareEntry *other_esp_ubuntu_entry(const MachineFacts &facts);
