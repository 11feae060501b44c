#include "actions/grub_answers_step.h"
#include "actions/portable_install_plan.h"
#include "app/main_window.h"
#include "guards/boot_path_guards.h"
#include "guards/live_session_guard.h"
#include "guards/secure_boot_guard.h"
#include "probe/boot_tools.h"
#include "probe/disk_by_id.h"

void Ostrel::action_install_removable()
{
    const std::optional<QString> esp = esp_mountpoint();
    if (!esp) {
        show_error(app_title(), no_esp_for_portable_message());
        return;
    }
    const QString esp_dev = device_of(*esp);
    const QString root_dev = device_of(QStringLiteral("/"));
    const DeviceAncestry root = device_ancestry(root_dev);
    const DeviceAncestry esp_stack = device_ancestry(esp_dev);
    const QString root_tran = stack_transport(root);
    const QString esp_tran = stack_transport(esp_stack);
    const QString root_shown = device_with_partitions(root_dev, root);
    const QString esp_shown = device_with_partitions(esp_dev, esp_stack);

    // A live session's GRUB is never installed.
    if (refused(guard_live_session(live_session(root_tran), portable_install_button())))
        return;
    switch (removable_route(root_tran, esp_tran)) {
    case RemovableRoute::WrongSystem:
        show_error(wrong_system_title(), wrong_system_message(root_shown, root_tran));
        return;

    case RemovableRoute::EspSwitch: {
        // The install itself waits for a second press, once /boot/efi is the
        // external drive's own ESP.
        const QList<PartitionCandidate> candidates = vfat_partitions_on_disks(root);
        if (candidates.isEmpty()) {
            show_error(no_external_esp_title(), no_external_esp_message(esp_shown));
            return;
        }
        const PartitionCandidate chosen = candidates.first();
        if (!is_safe_fs_uuid(chosen.uuid)) {
            show_error(app_title(), unsafe_uuid_message(chosen));
            return;
        }
        const CommandSequence fix = esp_switch_sequence(chosen.uuid);
        if (!confirm(esp_switch_title(), argv_list(fix), esp_switch_explanation(esp_shown, candidates)))
            return;
        auto after_fix = [this, chosen](bool all_ok) {
            announce_done(all_ok);
            if (!all_ok)
                return;
            // Every command can succeed while /etc/fstab held no line of the
            // shape the rewrite touches; then the old ESP is simply remounted.
            const QString mounted = device_of(QStringLiteral("/boot/efi"));
            if (mounted == chosen.path)
                log(esp_switched_note(), QStringLiteral("status"));
            else
                log_attention(esp_not_switched_warning(mounted, chosen.path));
        };
        run_privileged(fix, after_fix);
        return;
    }

    case RemovableRoute::Install:
        break;
    }

    const GuardVerdict secure_boot = check_install_under_secure_boot(machine_.root, 5);
    if (refused(secure_boot))
        return;

    // A read-only query: taken before the dialog, so that the confirmation can
    // show the exact boot order the restore will set.
    const NvramSnapshot snapshot = get_nvram_boot_order();
    const std::optional<QString> esp_by_id = by_id_path_of(machine_.root, esp_dev);
    const CommandSequence install = portable_install_sequence(*esp, snapshot, esp_by_id);
    // The first press's fstab switch changes no boot path; this install and
    // its boot-order restore do.
    const GuardVerdict boot_path = guard_boot_order_change();
    if (!confirm(portable_install_title(), install,
                 with_guard_notes(portable_install_explanation(root_shown, root_tran, esp_shown, esp_tran, esp_by_id),
                                  {secure_boot, boot_path})))
        return;
    log(nvram_snapshot_line(snapshot.boot_order, snapshot.ubuntu_num), QStringLiteral("meta"));
    const bool restore_planned = boot_order_to_restore(snapshot).has_value();
    const bool through_pkexec = !machine_.is_root();
    auto after_install = [this, snapshot, restore_planned, through_pkexec](const SequenceReport &report) {
        const PortableInstallOutcome outcome = judge_portable_install(report, through_pkexec, restore_planned);
        announce_done(outcome.install_ok);
        if (outcome.answers == PortableInstallOutcome::Answers::Failed)
            log_attention(grub_answers_failed_text());
        else if (outcome.answers == PortableInstallOutcome::Answers::NoneKnown)
            log_attention(grub_answers_none_text());
        report_restore(outcome, snapshot);
    };
    run_privileged_reported(install, after_install);
}

void Ostrel::report_restore(const PortableInstallOutcome &outcome, const NvramSnapshot &snapshot)
{
    using Restore = PortableInstallOutcome::Restore;
    switch (outcome.restore) {
    case Restore::NotPlanned:
        // After a failure the boot order stays as the install left it.
        if (!outcome.install_ok)
            return;
        if (snapshot.boot_order && !snapshot.boot_order->isEmpty())
            log_attention(no_ubuntu_entry_warning());
        else
            log_attention(no_snapshot_warning());
        return;
    case Restore::Skipped:
        // After a failed install or rebuild the error notice has said it all.
        if (outcome.install_ok)
            log_attention(restore_skipped_text(), QStringLiteral("err"));
        return;
    case Restore::Done:
        log(restore_ok_text(*snapshot.ubuntu_num, *boot_order_to_restore(snapshot)), QStringLiteral("ok"));
        return;
    case Restore::Failed:
        log_attention(restore_failed_text(outcome.code), QStringLiteral("err"));
        return;
    case Restore::NotFound:
        log_attention(efibootmgr_not_found_text(), QStringLiteral("err"));
        return;
    case Restore::PasswordRefused:
        log_attention(password_refused_text(outcome.code), QStringLiteral("err"));
        return;
    case Restore::Unclear:
        log_attention(restore_unclear_text(), QStringLiteral("err"));
        return;
    }
}
