#pragma once

#include <optional>

#include <QString>

#include "exec/command_step.h"
#include "exec/runner.h"
#include "probe/boot_order.h"
#include "probe/disk_probes.h"

// Decisions and texts of the portable self-booting install (button 5).

// Whether a transport is one of a drive that stays in the machine. "virtio" is
// a virtual machine's own disk. An SD card ("mmc") is removable like a USB
// stick, so a Mint on one can be made self-booting; the soldered eMMC of some
// small laptops reads "mmc" too and passes as removable, as it did while
// lsblk left its transport empty. An unknown transport ("?") is not internal.
bool is_internal(const QString &transport);

// Where button 5 goes once it knows the transports of the running system's
// disk and of the ESP's disk. A transport that could not be found ("?") never
// blocks: it passes as if it were "usb".
enum class RemovableRoute { WrongSystem, EspSwitch, Install };
RemovableRoute removable_route(const QString &root_tran, const QString &esp_tran);

// The install, the menu rebuild, the GRUB package's answers for the USB drive
// (actions/grub_answers_step.h; `esp_by_id` names its ESP) and, when the
// snapshot taken before the confirmation names both the order and the internal
// entry, the boot-order restore, last, which runs only after the install and
// the rebuild succeeded (the answers' step never fails the sequence). One
// sequence, so the confirmation lists every command that runs as root and one
// password covers all.
CommandSequence portable_install_sequence(const QString &esp, const NvramSnapshot &snapshot,
                                          const std::optional<QString> &esp_by_id);

// How the install and the restore went, from the runner's report.
struct PortableInstallOutcome {
    enum class Restore {
        NotPlanned, // the snapshot lacked the order or the entry
        Skipped,    // not run: the install or the rebuild failed
        Done,
        Failed,          // efibootmgr -o exited with `code`
        NotFound,        // efibootmgr is not installed
        PasswordRefused, // pkexec exited `code` without running anything
        Unclear,         // through pkexec, one status for the chain: it failed somewhere
    };
    bool install_ok = false;
    Restore restore = Restore::NotPlanned;
    int code = 0;
    // Whether the GRUB package's answers were set; their failure leaves the
    // install's success standing, and is told on its own.
    // NoneKnown: the package has none of their questions, so nothing was set.
    enum class Answers { NotRun, Set, Failed, NoneKnown };
    Answers answers = Answers::NotRun;
};
PortableInstallOutcome judge_portable_install(const SequenceReport &report, bool through_pkexec, bool restore_planned);

QString no_esp_for_portable_message();
QString portable_install_button();
QString wrong_system_title();
QString wrong_system_message(const QString &root_dev, const QString &root_tran);

QString portable_install_title();
QString portable_install_explanation(const QString &root_dev, const QString &root_tran, const QString &esp_dev,
                                     const QString &esp_tran, const std::optional<QString> &esp_by_id);

// An absent value reads "None", so a failed snapshot still leaves its trace.
QString nvram_snapshot_line(const std::optional<QString> &boot_order, const std::optional<QString> &ubuntu_num);
QString no_snapshot_warning();
QString password_refused_text(int code);
QString restore_unclear_text();
// As root, after a successful install and rebuild, when the step between them
// and the restore did not end (a time-out).
QString restore_skipped_text();

// The first pass, when the external system mounts the internal drive's ESP:

// switching "/etc/fstab" from the internal drive's ESP to a FAT partition of the
// external drive that the running system lives on.

// The UUID comes from a disk anyone can plug in and ends up inside a sed
// expression run as root: only letters, digits and '-' (what FAT and other
// file-system UUIDs are made of) may reach it.
bool is_safe_fs_uuid(const QString &uuid);

// Rewrites the first field of every uncommented line whose mount point is
// exactly /boot/efi; the rest of the line, white space included, stays.
QString fstab_esp_sed_expression(const QString &new_esp_uuid);

CommandSequence esp_switch_sequence(const QString &new_esp_uuid);

// "\n(Other FAT32 partitions also found: ...)\n" when there is more than one
// candidate, else empty.
QString other_candidates_note(const QList<PartitionCandidate> &candidates);
QString esp_switch_explanation(const QString &esp_dev, const QList<PartitionCandidate> &candidates);

QString esp_switch_title();
QString esp_switched_note();
QString no_external_esp_title();
QString no_external_esp_message(const QString &esp_dev);
QString unsafe_uuid_message(const PartitionCandidate &candidate);
// After a switch whose commands all succeeded but whose /boot/efi still comes
// from another device than the chosen partition.
QString esp_not_switched_warning(const QString &mounted_dev, const QString &new_esp_path);
