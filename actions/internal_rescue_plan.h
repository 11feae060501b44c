#pragma once

#include <QString>
#include <QStringList>

#include "exec/command_step.h"
#include "probe/internal_systems.h"

// Button 4 from outside the internal Mint (the USB Mint, a live session): the
// internal system is mounted where nothing else is, its own /boot and ESP as
// its own /etc/fstab says, and its own grub-install and update-grub run inside
// it. The unmount at the end runs whatever happened before it.

inline const QString RESCUE_MOUNT_POINT = QStringLiteral("/run/ostrel/internal");
QString rescue_title();
QString rescue_pick_title();

// `outside_disks`: the drives the internal system's ESP must not be on;
// `mount_point`: RESCUE_MOUNT_POINT (under a test's root in the tests).
CommandSequence internal_rescue_sequence(const InternalSystem &system, const QStringList &outside_disks,
                                         const QString &mount_point);

// `running`: how the running system is named ("the system on /dev/sdb2 (usb)").
QString rescue_explanation(const InternalSystem &system, const QString &running);
QString rescue_running_usb(const ShownDevice &root);
QString rescue_running_live();

// One line of the picker: device, file system, size, label, where it lies.
QString rescue_choice(const InternalSystem &system);
QString rescue_pick_prompt();

// Why nothing can be repaired from here.
QString rescue_not_uefi_message();
QString rescue_locked_message(const QStringList &locked);
QString rescue_unreadable_message(const QStringList &unreadable);
QString rescue_none_message();
QString rescue_listing_failed_message(const QString &why);
QString rescue_in_use_message(const QStringList &mounts);
QString rescue_mounts_unknown_message(const QString &why);

// Logged after a repair that did not succeed: where to look for what may
// still be mounted.
QString rescue_failed_note();
