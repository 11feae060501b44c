#include "actions/portable_install_plan.h"

#include <algorithm>

#include <QCoreApplication>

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

QString no_esp_for_portable_message()
{
    return QCoreApplication::translate("PortableInstallPlan",
                                       "No ESP is mounted at /boot/efi. The external drive needs its own small FAT32 "
                                       "EFI partition mounted there.");
}

QString portable_install_button()
{
    return QCoreApplication::translate("PortableInstallPlan", "5. Make external drive self-booting");
}

QString wrong_system_title()
{
    return QCoreApplication::translate("PortableInstallPlan", "Wrong system for this action");
}

QString portable_install_title()
{
    //: --removable is grub-install's option.
    return QCoreApplication::translate("PortableInstallPlan", "Install portable GRUB (--removable)");
}

QString no_snapshot_warning()
{
    return QCoreApplication::translate("PortableInstallPlan",
                                       "Could not snapshot NVRAM before install -- verify boot order with button 6.") +
           QLatin1Char('\n');
}

QString restore_unclear_text()
{
    return QCoreApplication::translate("PortableInstallPlan",
                                       "A command failed (see above), so the boot order may not have been restored: "
                                       "the restore runs only after a successful install and menu rebuild. Check the "
                                       "boot order with button 6.") +
           QLatin1Char('\n');
}

QString restore_skipped_text()
{
    return QCoreApplication::translate("PortableInstallPlan",
                                       "The boot order was not restored: the command before it did not end normally "
                                       "(see above). Check the boot order with button 6.") +
           QLatin1Char('\n');
}

QString esp_switch_title()
{
    return QCoreApplication::translate("PortableInstallPlan", "Fix ESP configuration?");
}

QString esp_switched_note()
{
    return QCoreApplication::translate("PortableInstallPlan",
                                       "ESP switched to the external drive. Press button 5 again to install the "
                                       "portable loader.") +
           QLatin1Char('\n');
}

QString no_external_esp_title()
{
    return QCoreApplication::translate("PortableInstallPlan", "External drive has no EFI partition");
}

QString password_refused_text(int code)
{
    //: %1 is pkexec's exit status, such as 126.
    return QCoreApplication::translate("PortableInstallPlan",
                                       "The administrator password was not given (pkexec exited %1: the request was "
                                       "dismissed or refused), so nothing ran and the boot order was not changed.")
               .arg(code) +
           QLatin1Char('\n');
}

QString wrong_system_message(const QString &root_dev, const QString &root_tran)
{
    //: %1 is the running system's device, such as /dev/nvme0n1p2, %2 its drive's transport, such as nvme.
    return QCoreApplication::translate("PortableInstallPlan",
                                       "You are currently booted from an INTERNAL drive (%1, %2).\n\n"
                                       "This action makes an external USB drive self-booting, and must be run from "
                                       "the Mint installed ON that external drive.\n\n"
                                       "Reboot, choose the external Mint in the GRUB menu, then press this button "
                                       "again.")
        .arg(root_dev, root_tran);
}

QString portable_install_explanation(const QString &root_dev, const QString &root_tran, const QString &esp_dev,
                                     const QString &esp_tran, const std::optional<QString> &esp_by_id)
{
    //: %1 and %3 are devices, such as /dev/sdb2 and /dev/sdb1, %2 and %4 their drives' transports, such as usb.
    return QCoreApplication::translate("PortableInstallPlan",
                                       "Detected setup:\n    Running system:  %1  (%2)\n    ESP partition:   %3  "
                                       "(%4)\nBoth should be on the external USB drive.\n\n"
                                       "Installs GRUB to the fallback path EFI/BOOT/BOOTX64.EFI on that ESP, making "
                                       "the drive self-contained: bootable from any UEFI machine's firmware boot menu "
                                       "(F12).\n\n"
                                       "The internal drive's NVRAM boot priority will be automatically preserved so "
                                       "it still boots on its own when the external drive is unplugged.")
               .arg(root_dev, root_tran, esp_dev, esp_tran) +
           QStringLiteral("\n\n") + grub_answers_explanation(esp_by_id);
}

QString nvram_snapshot_line(const std::optional<QString> &boot_order, const std::optional<QString> &ubuntu_num)
{
    //: Shown in the snapshot's line for a value that could not be read.
    const QString none = QCoreApplication::translate("PortableInstallPlan", "None");
    //: BootOrder= and ubuntu=Boot are the firmware's names; %1 is the boot order, such as 0001,0000, %2 an entry's
    //: number, such as 0001.
    return QLatin1Char('\n') +
           QCoreApplication::translate("PortableInstallPlan", "NVRAM snapshot: BootOrder=%1  ubuntu=Boot%2")
               .arg(boot_order.value_or(none), ubuntu_num.value_or(none)) +
           QLatin1Char('\n');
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
        {QCoreApplication::translate("PortableInstallPlan", "Back up fstab"),
         {QStringLiteral("cp"), QStringLiteral("--backup=numbered"), fstab, QStringLiteral("/etc/fstab.ostrel.bak")}},
        // Edited only once the backup is there, mounted only once the old one
        // is unmounted (a mount over it would hide it, not replace it).
        {QCoreApplication::translate("PortableInstallPlan", "Point /boot/efi at the external ESP in fstab"),
         {QStringLiteral("sed"), QStringLiteral("-i"), QStringLiteral("-E"), fstab_esp_sed_expression(new_esp_uuid),
          fstab},
         false,
         true},
        {QCoreApplication::translate("PortableInstallPlan", "Unmount the internal ESP"),
         {QStringLiteral("umount"), QStringLiteral("/boot/efi")}},
        {QCoreApplication::translate("PortableInstallPlan", "Mount the external ESP"),
         {QStringLiteral("mount"), QStringLiteral("/boot/efi")},
         false,
         true},
        {QCoreApplication::translate("PortableInstallPlan", "Verify the new mount"),
         {QStringLiteral("findmnt"), QStringLiteral("/boot/efi")}},
    };
}

QString other_candidates_note(const QList<PartitionCandidate> &candidates)
{
    if (candidates.size() < 2)
        return {};
    QStringList others;
    for (qsizetype i = 1; i < candidates.size(); ++i)
        others << candidates[i].path;
    //: %1 is a list of partitions, such as "/dev/sdb3, /dev/sdb4".
    return QLatin1Char('\n') +
           QCoreApplication::translate("PortableInstallPlan",
                                       "(Other FAT32 partitions also found: %1 -- using the first one.)")
               .arg(others.join(QStringLiteral(", "))) +
           QLatin1Char('\n');
}

QString esp_switch_explanation(const QString &esp_dev, const QList<PartitionCandidate> &candidates)
{
    const PartitionCandidate &chosen = candidates.first();
    //: %1 is the ESP's device, such as /dev/nvme0n1p1.
    return QCoreApplication::translate("PortableInstallPlan",
                                       "This system is booted from a USB drive but mounts an INTERNAL drive's EFI "
                                       "partition (%1) at /boot/efi.")
               .arg(esp_dev) +
           QLatin1Char('\n') + other_candidates_note(candidates) + QLatin1Char('\n') +
           //: %1 is a partition, such as /dev/sdb1, %2 its file-system UUID; UUID= is how /etc/fstab names it.
           QCoreApplication::translate("PortableInstallPlan",
                                       "Ostrel can fix this by switching /boot/efi to the external drive's own EFI "
                                       "partition:\n    %1  (UUID=%2)\n\nYour current fstab will be backed up to "
                                       "/etc/fstab.ostrel.bak first.")
               .arg(chosen.path, chosen.uuid);
}

QString no_external_esp_message(const QString &esp_dev)
{
    //: %1 is the ESP's device, such as /dev/nvme0n1p1; 'boot' and 'esp' are the partition flags' names.
    return QCoreApplication::translate("PortableInstallPlan",
                                       "You are booted from a USB drive, but this system's EFI partition is on an "
                                       "INTERNAL drive (%1), and no FAT32 partition exists on the external drive to "
                                       "use instead.\n\n"
                                       "The external drive needs a small (~300 MB) FAT32 partition with the 'boot' "
                                       "and 'esp' flags. Creating one requires resizing partitions, which this tool "
                                       "will not do automatically -- use GParted, then run this action again.\n\n"
                                       "Nothing has been changed.")
        .arg(esp_dev);
}

QString unsafe_uuid_message(const PartitionCandidate &candidate)
{
    //: Shown in place of a UUID that is empty.
    const QString empty = QCoreApplication::translate("PortableInstallPlan", "(empty)");
    //: %1 is a partition, such as /dev/sdb1, %2 the UUID it reports.
    return QCoreApplication::translate("PortableInstallPlan",
                                       "The FAT32 partition %1 on the external drive reports a file-system UUID that "
                                       "holds characters a UUID is not made of (only letters, digits and '-' are "
                                       "accepted):\n    %2\n\n"
                                       "Ostrel will not write it into /etc/fstab. Nothing has been changed.")
        .arg(candidate.path, candidate.uuid.isEmpty() ? empty : candidate.uuid);
}

QString esp_not_switched_warning(const QString &mounted_dev, const QString &new_esp_path)
{
    //: %1 is the device now mounted at /boot/efi, %2 the partition chosen for it, such as /dev/sdb1.
    return QCoreApplication::translate("PortableInstallPlan",
                                       "/boot/efi is still mounted from %1, not from %2 -- /etc/fstab may name "
                                       "/boot/efi in a line this tool does not rewrite. Check /etc/fstab (the "
                                       "previous one is /etc/fstab.ostrel.bak) before pressing button 5 again.")
               .arg(mounted_dev, new_esp_path) +
           QLatin1Char('\n');
}
