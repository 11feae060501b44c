#include "actions/internal_repair_plan.h"
#include "actions/internal_rescue_plan.h"
#include "app/main_window.h"
#include "guards/boot_path_guards.h"
#include "guards/live_session_guard.h"
#include "guards/secure_boot_guard.h"
#include "guards/ubuntu_id_guard.h"

void Ostrel::action_reinstall_internal()
{
    // From the USB Mint or a live session the internal Mint is repaired
    // through a chroot: never a grub-install of the running system with the
    // internal Mint's id.
    const RunningSystem running = running_system();
    const ShownDevice &root = running.shown;
    if (refuses_ubuntu_id_install(root.transport, running.soldered_emmc)) {
        rescue_internal(running, rescue_running_usb(root));
        return;
    }
    if (live_session(root.transport)) {
        rescue_internal(running, rescue_running_live());
        return;
    }
    const std::optional<QString> esp = esp_mountpoint();
    if (!esp) {
        show_error(app_title(), reinstall_internal_no_esp_message());
        return;
    }
    const GuardVerdict secure_boot = check_install_under_secure_boot(machine_.root, 4);
    if (refused(secure_boot))
        return;
    const ShownDevice esp_device = shown_device_of(*esp);
    const GuardVerdict boot_path = guard_ubuntu_id_install(machine_.root);
    if (refused(boot_path))
        return;

    const CommandSequence commands = reinstall_internal_sequence(*esp);
    if (!confirm(reinstall_internal_title(), argv_list(commands),
                 with_guard_notes(reinstall_internal_explanation(*esp, root, esp_device), {secure_boot, boot_path})))
        return;
    run_privileged(commands);
}

void Ostrel::action_post_upgrade()
{
    const std::optional<QString> esp = esp_mountpoint();
    if (!esp) {
        show_error(app_title(), post_upgrade_no_esp_message());
        return;
    }
    const ShownDevice root = shown_device_of(QStringLiteral("/"));
    const ShownDevice esp_device = shown_device_of(*esp);

    // Only a running system on a removable disk is refused; an unknown
    // transport ("?") goes on, and the ESP's transport is shown, not judged.
    if (refuses_post_upgrade(root.transport)) {
        show_error(app_title(), post_upgrade_refusal(root.name, root.transport));
        return;
    }
    if (refused(guard_live_session(live_session(root.transport), post_upgrade_button())))
        return;
    const GuardVerdict secure_boot = check_install_under_secure_boot(machine_.root, 8);
    if (refused(secure_boot))
        return;
    const GuardVerdict boot_path = guard_ubuntu_id_install(machine_.root);
    if (refused(boot_path))
        return;

    const CommandSequence commands = post_upgrade_sequence(*esp);
    if (!confirm(post_upgrade_title(), argv_list(commands),
                 with_guard_notes(post_upgrade_explanation(root.name, root.transport, esp_device.name,
                                                           esp_device.transport),
                                  {secure_boot, boot_path})))
        return;

    auto after = [this](bool all_ok) {
        announce_done(all_ok);
        if (all_ok)
            log(post_upgrade_next_step_note(), QStringLiteral("status"));
    };
    run_privileged(commands, after);
}
