#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "probe/debconf_config.h"

// What a GRUB package update does on this system, as the package's debconf
// answers tell its maintainer scripts. On a Mint installed on a USB drive they
// usually still name the internal drive's ESP, which the installer used.
namespace grub_answers {

inline const QString PACKAGE = QStringLiteral("grub-efi-amd64");
// The ESPs an update installs GRUB to (multiselect; Ubuntu's and Mint's package only).
inline const QString INSTALL_DEVICES = QStringLiteral("grub-efi/install_devices");
// Unless "false", the update's grub-install writes the firmware's boot entry.
inline const QString UPDATE_NVRAM = QStringLiteral("grub2/update_nvram");
// Debian's package renews EFI/BOOT/BOOTX64.EFI only when this is "true"...
inline const QString FORCE_EXTRA_REMOVABLE = QStringLiteral("grub2/force_efi_extra_removable");
// ...Ubuntu's and Mint's always, unless this is "true".
inline const QString NO_EXTRA_REMOVABLE = QStringLiteral("grub2/no_efi_extra_removable");

} // namespace grub_answers

// One device named by grub-efi/install_devices and where it leads on this
// machine (nullopt: nowhere, the device is not attached).
struct InstallDevice {
    QString named;
    std::optional<QString> node;
    bool operator==(const InstallDevice &) const = default;
};

struct GrubUpdateAnswers {
    DebconfQuestions questions;
    QList<InstallDevice> install_devices; // empty also when the question is not there
};

// The devices of a multiselect answer, as debconf splits it: at ", ", where
// "\," is a comma of the device's own.
QStringList multiselect_items(const QString &value);

// The answers with each install device followed under `root`.
GrubUpdateAnswers grub_update_answers(const DebconfQuestions &questions, const QString &root);
