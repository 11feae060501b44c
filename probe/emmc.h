#pragma once

#include <QString>

#include "probe/device_ancestry.h"

// The kernel names both an SD card and soldered eMMC storage "mmc" (lsblk's
// TRAN, the device's subsystems); only the card's own "type" attribute tells
// them apart: "MMC" for eMMC, "SD" or "SDIO" for a card. `root` prefixes the
// fixed path, as the Machine does. False when the attribute cannot be read.
bool is_soldered_emmc(const QString &root, const QString &disk_path);

// Whether every disk under `stack` is soldered eMMC.
bool stack_on_soldered_emmc(const QString &root, const DeviceAncestry &stack);
