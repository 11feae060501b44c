#pragma once

#include <optional>

#include <QFileInfo>
#include <QString>

// `relative` under `base`, each part matched in any letter case: FAT ignores
// case, and firmware entries and installers spell the same path differently
// ("\EFI\BOOT\BOOTX64.EFI", "EFI/boot/bootx64.efi"). Parts may be separated
// by "/" or "\". nullopt when a part is not there.
std::optional<QFileInfo> find_ignoring_case(const QString &base, const QString &relative);
