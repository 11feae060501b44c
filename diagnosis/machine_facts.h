#pragma once

#include "probe/internal_systems.h"

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

#include "probe/block_device_list.h"
#include "probe/device_ancestry.h"
#include "probe/efi_loader_identity.h"
#include "probe/efibootmgr_listing.h"
#include "probe/efivars_space.h"
#include "probe/grub_defaults.h"
#include "probe/grub_update_answers.h"
#include "probe/secure_boot_loaders.h"

// What Diagnose's summary knows about the machine; every field was read, none
// guessed. A source that could not be read says why in its *_unreadable
// field, and what it would have filled stays empty: unknown, not absent.
struct MachineFacts {
    bool uefi = false;
    std::optional<QString> root_source; // findmnt's source of "/"
    DeviceAncestry root_stack;          // the disks under root_source, as the buttons see them
    std::optional<QString> root_stack_unreadable;
    std::optional<QString> esp_source; // findmnt's source of "/boot/efi"
    std::optional<QString> mounts_unreadable;
    QList<BlockDevice> devices;
    std::optional<QString> devices_unreadable;
    FirmwareBoot firmware;
    std::optional<QString> firmware_unreadable;
    // Whether the ESP's folders can be listed at all: mounted with umask=0077,
    // as Mint does, only root can look inside.
    bool esp_readable = true;
    // Paths under /boot/efi as found there, case kept (FAT ignores case).
    bool has_grub = false;                // EFI/ubuntu/grubx64.efi
    bool grub_damaged = false;            // ...which does not begin as an EFI program does ("MZ")
    bool has_shim = false;                // EFI/ubuntu/shimx64.efi
    bool has_windows = false;             // EFI/Microsoft/Boot/bootmgfw.efi
    std::optional<qint64> fallback_mtime; // EFI/BOOT/BOOTX64.EFI, milliseconds since the epoch
    // Which loader EFI/BOOT/BOOTX64.EFI is, when it is there.
    std::optional<EfiLoaderIdentity> fallback_loader;
    // Firmware entry files (as the entry names them) present on the mounted ESP.
    QStringList present_entry_files;
    std::optional<qint64> newest_module_mtime; // in /boot/grub/x86_64-efi
    // nullopt with no secure_boot_unreadable: the firmware has no such variable.
    std::optional<bool> secure_boot;
    std::optional<QString> secure_boot_unreadable;
    // Read only with Secure Boot on, where the firmware judges the loaders by them.
    std::optional<SecureBootLoaderFacts> secure_boot_loaders;
    std::optional<bool> menu_offers_windows; // nullopt: grub.cfg unreadable, see menu_unreadable
    std::optional<QString> menu_unreadable;
    // GRUB's settings files as read, and the settings they amount to.
    GrubDefaultsFiles grub_defaults_files;
    GrubDefaults grub_defaults;
    bool os_prober_installed = false;           // /usr/bin/os-prober
    std::optional<QStringList> unowned_scripts; // nullopt: see the two reasons below
    // Why dpkg gave no usable answer about the scripts' owners ("dpkg -S failed
    // with exit status 2 (dpkg said: ...)"): a damaged package database.
    std::optional<QString> script_owners_unreadable;
    // Why the owners were not asked at all or did not come in time.
    std::optional<QString> script_owners_unchecked;
    // Read on a USB system only: what GRUB package updates will do there.
    std::optional<GrubUpdateAnswers> grub_answers;
    std::optional<QString> grub_answers_unreadable;
    bool grub_answers_root_only = false; // unreadable because only root may read them
    EfivarsSurvey efivars;               // the NVRAM's variables, as efivarfs lists them
    // "/" is a live session's overlay (probe/live_session.h).
    bool live_session = false;
    // Read from outside the internal Mint only (a USB system, a live session):
    // the Linux systems on the internal drives, which button 4 repairs from here.
    std::optional<InternalSystemSurvey> internal_systems;
    std::optional<QString> internal_systems_unreadable;
};

// One USB disk under the running system makes it a USB system, as for buttons 5 and 8.
bool running_from_usb(const MachineFacts &facts);
// The USB system or a live session: the internal Mint is repaired from outside.
bool running_outside(const MachineFacts &facts);

// Reads the facts of the machine under `root` ("" for the real one). Worker
// thread. A query that times out costs only the facts that rest on it;
// throws ToolStartError as query_tool does.
MachineFacts gather_machine_facts(const QString &root);
// Only whether the machine started through UEFI, its block devices and its
// firmware entries: what choosing a firmware entry needs, without Diagnose's
// slower readings (dpkg, debconf, the ESP's files).
MachineFacts gather_boot_entry_facts(const QString &root);
// The same with the mounts ("/", /boot/efi) and whether "/" is a live
// session's: what a change of the internal ESP's boot path must know.
MachineFacts gather_boot_path_facts(const QString &root);
