#include "actions/internal_repair_plan.h"
#include "app/main_window.h"

void Ostrel::action_reinstall_internal()
{
    const std::optional<QString> esp = esp_mountpoint();
    if (!esp) {
        show_error(APP_TITLE, reinstall_internal_no_esp_message());
        return;
    }
    const CommandSequence commands = reinstall_internal_sequence(*esp);
    if (!confirm(REINSTALL_INTERNAL_TITLE, argv_list(commands), reinstall_internal_explanation(*esp)))
        return;
    run_privileged(commands);
}

void Ostrel::action_post_upgrade()
{
    const std::optional<QString> esp = esp_mountpoint();
    if (!esp) {
        show_error(APP_TITLE, post_upgrade_no_esp_message());
        return;
    }
    const QString root_dev = device_of(QStringLiteral("/"));
    const DeviceAncestry root = device_ancestry(root_dev);
    const QString root_tran = stack_transport(root);
    const QString root_shown = device_with_partitions(root_dev, root);
    const QString esp_dev = device_of(*esp);
    const DeviceAncestry esp_stack = device_ancestry(esp_dev);
    const QString esp_tran = stack_transport(esp_stack);
    const QString esp_shown = device_with_partitions(esp_dev, esp_stack);

    // Only a running system on a removable disk is refused; an unknown
    // transport ("?") goes on, and the ESP's transport is shown, not judged.
    if (refuses_post_upgrade(root_tran)) {
        show_error(APP_TITLE, post_upgrade_refusal(root_shown, root_tran));
        return;
    }

    const CommandSequence commands = post_upgrade_sequence(*esp);
    if (!confirm(POST_UPGRADE_TITLE, argv_list(commands),
                 post_upgrade_explanation(root_shown, root_tran, esp_shown, esp_tran)))
        return;

    auto after = [this](bool all_ok) {
        announce_done(all_ok);
        if (all_ok)
            log(post_upgrade_next_step_note(), QStringLiteral("status"));
    };
    run_privileged(commands, after);
}
