#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "exec/runner.h"
#include "probe/device_ancestry.h"

// The "### Summary" that follows Diagnose's commands: what those commands
// show, read by the program and told in plain words, each problem with the
// button that fixes it. Everything here only reads: the queries are bounded
// read-only tools run with the user's own rights, the files are read under the
// Machine root. It runs on the runner's worker, never on the UI thread.

// One block device of `lsblk -J -b -o PATH,PKNAME,TYPE,TRAN,FSTYPE,UUID,PARTUUID,PARTTYPE,FSAVAIL,MOUNTPOINT`.
struct BlockDevice {
    QString path;                  // "/dev/sda1"
    QString disk;                  // the whole disk it lies on ("/dev/sda"), itself for a disk
    QString type;                  // "disk", "part", ...
    QString transport;             // the disk's TRAN ("usb", "sata", "nvme", ...), "" when unknown
    QString fstype;                // "vfat"
    QString partuuid;              // lower case
    QString parttype;              // lower case
    std::optional<qint64> fsavail; // bytes, when mounted
    QString mountpoint;
    bool operator==(const BlockDevice &) const = default;
};

// Flattens lsblk's tree; a partition's disk is its top ancestor, since PKNAME
// names only the next level. A device mapped by LVM or LUKS names its parent
// by kernel name ("dm-0"), which no PATH matches: the running system's disks
// come from its own ancestry instead (MachineFacts::root_stack).
QList<BlockDevice> parse_lsblk_json(const QByteArray &json);

// `findmnt -J -o TARGET,SOURCE,FSTYPE`: the source device of `target`
// ("/dev/sda2", a btrfs "[/@]" suffix dropped), or nullopt when not mounted.
std::optional<QString> parse_findmnt_source(const QByteArray &json, const QString &target);

// One firmware boot entry of `efibootmgr -v`.
struct FirmwareEntry {
    QString num; // "0001"
    bool active = false;
    QString label;                   // "ubuntu"
    std::optional<QString> partuuid; // from HD(n,GPT,<partuuid>,...), lower case
    std::optional<QString> file;     // from File(...), "\EFI\ubuntu\shimx64.efi"
    bool operator==(const FirmwareEntry &) const = default;
};

struct FirmwareBoot {
    std::optional<QString> current;
    QStringList order;
    QList<FirmwareEntry> entries;
    bool operator==(const FirmwareBoot &) const = default;
};

FirmwareBoot parse_efibootmgr_verbose(const QString &output);

// The SecureBoot variable: four attribute bytes, then the value (1: on).
// nullopt when the variable is absent or too short.
std::optional<bool> parse_secure_boot(const QByteArray &variable);

// Whether grub.cfg's top-level menu offers Windows (os-prober's entries are
// titled "Windows Boot Manager (on /dev/sda1)").
bool grub_menu_offers_windows(const QString &grub_cfg);

// What the summary knows about the machine; every field was read, none guessed.
struct MachineFacts {
    bool uefi = false;
    std::optional<QString> root_source; // findmnt's source of "/"
    DeviceAncestry root_stack;          // the disks under root_source, as the buttons see them
    std::optional<QString> esp_source;  // findmnt's source of "/boot/efi"
    QList<BlockDevice> devices;
    FirmwareBoot firmware;
    // Whether the ESP's folders can be listed at all: mounted with umask=0077,
    // as Mint does, only root can look inside.
    bool esp_readable = true;
    // Paths under /boot/efi as found there, case kept (FAT ignores case).
    bool has_grub = false;                // EFI/ubuntu/grubx64.efi
    bool grub_damaged = false;            // ...which does not begin as an EFI program does ("MZ")
    bool has_shim = false;                // EFI/ubuntu/shimx64.efi
    bool has_windows = false;             // EFI/Microsoft/Boot/bootmgfw.efi
    std::optional<qint64> fallback_mtime; // EFI/BOOT/BOOTX64.EFI, milliseconds since the epoch
    // Firmware entry files (as the entry names them) present on the mounted ESP.
    QStringList present_entry_files;
    std::optional<qint64> newest_module_mtime; // in /boot/grub/x86_64-efi
    std::optional<bool> secure_boot;
    std::optional<bool> menu_offers_windows;    // nullopt: grub.cfg unreadable
    std::optional<QStringList> unowned_scripts; // nullopt: dpkg missing or no answer
    // Why dpkg gave no usable answer about the scripts' owners ("dpkg -S failed
    // with exit status 2 (dpkg said: ...)"); then unowned_scripts is nullopt.
    std::optional<QString> script_owners_unreadable;
};

// Reads the facts of the machine under `root` ("" for the real one). Worker
// thread; throws QueryTimedOut or ToolStartError as query_tool does.
MachineFacts gather_machine_facts(const QString &root);

// The GRUB install needs about this much room on the ESP.
inline constexpr qint64 MIN_ESP_FREE = 10 * 1024 * 1024;

inline const QString SUMMARY_HEADER = QStringLiteral("\n### Summary\n");

// The findings, one line each, in the log's tags ("ok", "warn", "err"); the
// header is not among them.
QList<LogLine> summary_findings(const MachineFacts &facts);

// Header and findings for the machine under `root`; a query that times out
// becomes an error line instead of a finding it could not support.
QList<LogLine> diagnose_summary(const QString &root);
