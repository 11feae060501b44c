#pragma once

#include <optional>

#include <QString>

// The persistent names udev gives block devices under /dev/disk/by-id, as
// GRUB's package records the ESPs it installs to. `root` prefixes the fixed
// paths, as the Machine does; the paths given and returned are the machine's own.

inline const QString DISK_BY_ID_DIR = QStringLiteral("/dev/disk/by-id");

// Where `path` leads: each symbolic link on the way is read under `root`
// (udev's are relative, "../../sdb1"), and the path it ends at must exist.
// nullopt when it does not, or after too many links.
std::optional<QString> resolve_device_path(const QString &root, const QString &path);

// udev makes these names from what a disk reports of itself (vendor, model,
// serial), so any disk someone plugs in can bring any name: only letters,
// digits and "._:+@=-" may reach a root command. "," is left out too, since
// it parts the devices of a debconf multiselect answer.
bool is_safe_by_id_name(const QString &name);

// The /dev/disk/by-id path of `device` ("/dev/sdb1"): the first in byte order
// of the safe names that lead to it; nullopt when none does.
std::optional<QString> by_id_path_of(const QString &root, const QString &device);
