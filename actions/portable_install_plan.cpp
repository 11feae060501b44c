#include "actions/portable_install_plan.h"

#include <algorithm>

#include "actions/grub_answers_step.h"
#include "probe/boot_tools.h"
#include "probe/device_ancestry.h"

bool is_internal(const QString &transport)
{
    return !is_removable_transport(transport) && transport != QLatin1String("?");
}

RemovableRoute removable_route(const QString &root_tran, const QString &esp_tran)
{
    if (is_internal(root_tran))
        return RemovableRoute::WrongSystem;
    if (is_internal(esp_tran))
        return RemovableRoute::EspSwitch;
    return RemovableRoute::Install;
}

namespace {

// Where each command of portable_install_sequence() stands.
constexpr qsizetype INSTALL_STEP = 0;
constexpr qsizetype REBUILD_STEP = 1;
constexpr qsizetype ANSWERS_STEP = 2;
constexpr qsizetype RESTORE_STEP = 3;

} // namespace

CommandSequence portable_install_sequence(const QString &esp, const NvramSnapshot &snapshot,
                                          const std::optional<QString> &esp_by_id)
{
    CommandSequence steps{boot_path_step(QStringLiteral("grub-install --removable"),
                                         boot_tools::grub_install_removable(esp)),
                          {QStringLiteral("update-grub"), boot_tools::update_grub()},
                          grub_answers_step(esp_by_id)};
    if (const std::optional<QString> order = boot_order_to_restore(snapshot))
        steps.append(restore_step(*order));
    return steps;
}

namespace {

using Restore = PortableInstallOutcome::Restore;
using Answers = PortableInstallOutcome::Answers;

bool exited_ok(const StepReport &step)
{
    return step.result == StepReport::Result::Exited && step.code == 0;
}

// pkexec's own words when it ran nothing: "Error executing command as another
// user: Not authorized" (127) or "...: Request dismissed" (126). A command of
// the chain that is missing also makes sh exit 127, without these words.
bool pkexec_refused(const StepReport &step)
{
    return step.result == StepReport::Result::Exited && (step.code == 126 || step.code == 127) &&
           step.err.contains(QLatin1String("Error executing command as another user"));
}

// Through pkexec only the chain's standard error tells that the answers'
// step, which exits 0 in any case, could not set them.
PortableInstallOutcome judge_chain(const StepReport &chain, bool restore_planned)
{
    const Answers answers = grub_answers_failed(chain.err) ? Answers::Failed
                            : grub_answers_none(chain.err) ? Answers::NoneKnown
                            : exited_ok(chain)             ? Answers::Set
                                                           : Answers::NotRun;
    if (exited_ok(chain))
        return {true, restore_planned ? Restore::Done : Restore::NotPlanned, 0, answers};
    if (pkexec_refused(chain))
        return {false, Restore::PasswordRefused, chain.code, Answers::NotRun};
    return {false, restore_planned ? Restore::Unclear : Restore::NotPlanned, chain.code, answers};
}

Answers answers_of(const StepReport &step)
{
    if (step.result == StepReport::Result::Skipped)
        return Answers::NotRun;
    if (!exited_ok(step) || grub_answers_failed(step.err))
        return Answers::Failed;
    return grub_answers_none(step.err) ? Answers::NoneKnown : Answers::Set;
}

PortableInstallOutcome judge_steps(const QList<StepReport> &steps, bool restore_planned)
{
    PortableInstallOutcome outcome;
    outcome.install_ok =
        steps.size() > REBUILD_STEP && exited_ok(steps[INSTALL_STEP]) && exited_ok(steps[REBUILD_STEP]);
    if (steps.size() > ANSWERS_STEP)
        outcome.answers = answers_of(steps[ANSWERS_STEP]);
    if (!restore_planned || steps.size() <= RESTORE_STEP)
        return outcome;
    const StepReport &restore = steps[RESTORE_STEP];
    switch (restore.result) {
    case StepReport::Result::Skipped:
        outcome.restore = Restore::Skipped;
        break;
    case StepReport::Result::Exited:
        outcome.restore = restore.code == 0 ? Restore::Done : Restore::Failed;
        outcome.code = restore.code;
        break;
    case StepReport::Result::NotFound:
        outcome.restore = Restore::NotFound;
        break;
    case StepReport::Result::TimedOut:
    case StepReport::Result::Failed:
        outcome.restore = Restore::Unclear;
        break;
    }
    return outcome;
}

} // namespace

PortableInstallOutcome judge_portable_install(const SequenceReport &report, bool through_pkexec, bool restore_planned)
{
    if (through_pkexec)
        return report.steps.isEmpty() ? PortableInstallOutcome{} : judge_chain(report.steps.front(), restore_planned);
    return judge_steps(report.steps, restore_planned);
}

QString password_refused_text(int code)
{
    return QStringLiteral("The administrator password was not given (pkexec exited %1: the request was dismissed or "
                          "refused), so nothing ran and the boot order was not changed.\n")
        .arg(code);
}

QString wrong_system_message(const QString &root_dev, const QString &root_tran)
{
    return QStringLiteral("You are currently booted from an INTERNAL drive (%1, %2).\n\n"
                          "This action makes an external USB drive self-booting, and must be run from the Mint "
                          "installed ON that external drive.\n\n"
                          "Reboot, choose the external Mint in the GRUB menu, then press this button again.")
        .arg(root_dev, root_tran);
}

QString portable_install_explanation(const QString &root_dev, const QString &root_tran, const QString &esp_dev,
                                     const QString &esp_tran, const std::optional<QString> &esp_by_id)
{
    return QStringLiteral("Detected setup:\n    Running system:  %1  (%2)\n    ESP partition:   %3  (%4)\n"
                          "Both should be on the external USB drive.\n\n"
                          "Installs GRUB to the fallback path EFI/BOOT/BOOTX64.EFI on that ESP, making the drive "
                          "self-contained: bootable from any UEFI machine's firmware boot menu (F12).\n\n"
                          "The internal drive's NVRAM boot priority will be automatically preserved so it still "
                          "boots on its own when the external drive is unplugged.\n\n")
               .arg(root_dev, root_tran, esp_dev, esp_tran) +
           grub_answers_explanation(esp_by_id);
}

QString nvram_snapshot_line(const std::optional<QString> &boot_order, const std::optional<QString> &ubuntu_num)
{
    const QString none = QStringLiteral("None");
    return QStringLiteral("\nNVRAM snapshot: BootOrder=%1  ubuntu=Boot%2\n")
        .arg(boot_order.value_or(none), ubuntu_num.value_or(none));
}

bool is_safe_fs_uuid(const QString &uuid)
{
    return !uuid.isEmpty() && std::all_of(uuid.begin(), uuid.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-';
    });
}

// "\1" is sed's back-reference to the white space and mount point after the
// first field, not a line break.
QString fstab_esp_sed_expression(const QString &new_esp_uuid)
{
    return QStringLiteral("s|^[^#[:space:]]+([[:space:]]+/boot/efi[[:space:]])|UUID=") + new_esp_uuid +
           QStringLiteral("\\1|");
}

CommandSequence esp_switch_sequence(const QString &new_esp_uuid)
{
    const QString fstab = QStringLiteral("/etc/fstab");
    return {
        // A backup left by an earlier switch is kept as fstab.ostrel.bak.~N~: after a
        // switch that failed half-way, the next one would otherwise overwrite the
        // only copy of the original with the already rewritten fstab.
        {QStringLiteral("Back up fstab"),
         {QStringLiteral("cp"), QStringLiteral("--backup=numbered"), fstab, QStringLiteral("/etc/fstab.ostrel.bak")}},
        // Edited only once the backup is there, mounted only once the old one
        // is unmounted (a mount over it would hide it, not replace it).
        {QStringLiteral("Point /boot/efi at the external ESP in fstab"),
         {QStringLiteral("sed"), QStringLiteral("-i"), QStringLiteral("-E"), fstab_esp_sed_expression(new_esp_uuid),
          fstab},
         false,
         true},
        {QStringLiteral("Unmount the internal ESP"), {QStringLiteral("umount"), QStringLiteral("/boot/efi")}},
        {QStringLiteral("Mount the external ESP"), {QStringLiteral("mount"), QStringLiteral("/boot/efi")}, false, true},
        {QStringLiteral("Verify the new mount"), {QStringLiteral("findmnt"), QStringLiteral("/boot/efi")}},
    };
}

QString other_candidates_note(const QList<PartitionCandidate> &candidates)
{
    if (candidates.size() < 2)
        return {};
    QStringList others;
    for (qsizetype i = 1; i < candidates.size(); ++i)
        others << candidates[i].path;
    return QStringLiteral("\n(Other FAT32 partitions also found: %1 -- using the first one.)\n")
        .arg(others.join(QStringLiteral(", ")));
}

QString esp_switch_explanation(const QString &esp_dev, const QList<PartitionCandidate> &candidates)
{
    const PartitionCandidate &chosen = candidates.first();
    return QStringLiteral("This system is booted from a USB drive but mounts an INTERNAL drive's EFI partition (") +
           esp_dev + QStringLiteral(") at /boot/efi.\n") + other_candidates_note(candidates) +
           QStringLiteral("\nOstrel can fix this by switching /boot/efi to the external drive's own EFI partition:\n"
                          "    ") +
           chosen.path + QStringLiteral("  (UUID=") + chosen.uuid +
           QStringLiteral(")\n\nYour current fstab will be backed up to /etc/fstab.ostrel.bak first.");
}

QString no_external_esp_message(const QString &esp_dev)
{
    return QStringLiteral(
               "You are booted from a USB drive, but this system's EFI partition is on an INTERNAL drive (") +
           esp_dev +
           QStringLiteral("), and no FAT32 partition exists on the external drive to use instead.\n\n"
                          "The external drive needs a small (~300 MB) FAT32 partition with the 'boot' and 'esp' flags. "
                          "Creating one requires resizing partitions, which this tool will not do automatically -- "
                          "use GParted, then run this action again.\n\nNothing has been changed.");
}

QString unsafe_uuid_message(const PartitionCandidate &candidate)
{
    return QStringLiteral("The FAT32 partition %1 on the external drive reports a file-system UUID that holds "
                          "characters a UUID is not made of (only letters, digits and '-' are accepted):\n    %2\n\n"
                          "Ostrel will not write it into /etc/fstab. Nothing has been changed.")
        .arg(candidate.path, candidate.uuid.isEmpty() ? QStringLiteral("(empty)") : candidate.uuid);
}

QString esp_not_switched_warning(const QString &mounted_dev, const QString &new_esp_path)
{
    return QStringLiteral("/boot/efi is still mounted from %1, not from %2 -- /etc/fstab may name /boot/efi in a line "
                          "this tool does not rewrite. Check /etc/fstab (the previous one is "
                          "/etc/fstab.ostrel.bak) before pressing button 5 again.\n")
        .arg(mounted_dev, new_esp_path);
}
