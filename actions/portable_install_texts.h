#pragma once

#include <optional>

#include <QString>

#include "exec/command_step.h"
#include "exec/runner.h"
#include "probe/boot_order.h"

// Decisions and texts of the portable self-booting install (button 5).

// Where button 5 goes once it knows the transports of the running system's
// disk and of the ESP's disk. A transport that could not be found ("?") never
// blocks: it passes as if it were "usb".
enum class RemovableRoute { WrongSystem, EspSwitch, Install };
RemovableRoute removable_route(const QString &root_tran, const QString &esp_tran);

// The install, the menu rebuild and, when the snapshot taken before the
// confirmation names both the order and the internal entry, the boot-order
// restore, which runs only after the first two succeeded. One sequence, so the
// confirmation lists every command that runs as root and one password covers all.
CommandSequence portable_install_sequence(const QString &esp, const NvramSnapshot &snapshot);

// How the install and the restore went, from the runner's report.
struct PortableInstallOutcome {
    enum class Restore {
        NotPlanned,      // the snapshot lacked the order or the entry
        Skipped,         // not run: the install or the rebuild failed
        Done,
        Failed,          // efibootmgr -o exited with `code`
        NotFound,        // efibootmgr is not installed
        PasswordRefused, // pkexec exited `code` without running anything
        Unclear,         // through pkexec, one status for the chain: it failed somewhere
    };
    bool install_ok = false;
    Restore restore = Restore::NotPlanned;
    int code = 0;
};
PortableInstallOutcome judge_portable_install(const SequenceReport &report, bool through_pkexec,
                                              bool restore_planned);

inline const QString NO_ESP_FOR_PORTABLE_MESSAGE = QStringLiteral(
    "No ESP is mounted at /boot/efi. The external drive needs its own small FAT32 EFI partition mounted there.");
inline const QString WRONG_SYSTEM_TITLE = QStringLiteral("Wrong system for this action");
QString wrong_system_message(const QString &root_dev, const QString &root_tran);

inline const QString PORTABLE_INSTALL_TITLE = QStringLiteral("Install portable GRUB (--removable)");
QString portable_install_explanation(const QString &root_dev, const QString &root_tran, const QString &esp_dev,
                                     const QString &esp_tran);

// An absent value reads "None", so a failed snapshot still leaves its trace.
QString nvram_snapshot_line(const std::optional<QString> &boot_order, const std::optional<QString> &ubuntu_num);
inline const QString NO_SNAPSHOT_WARNING =
    QStringLiteral("Could not snapshot NVRAM before install -- verify boot order with button 6.\n");
QString password_refused_text(int code);
inline const QString RESTORE_UNCLEAR_TEXT = QStringLiteral(
    "A command failed (see above), so the boot order may not have been restored: the restore runs only after a "
    "successful install and menu rebuild. Check the boot order with button 6.\n");
