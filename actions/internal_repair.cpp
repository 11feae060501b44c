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
    const QString root_tran = device_transport(root_dev);
    const QString esp_dev = device_of(*esp);
    const QString esp_tran = device_transport(esp_dev);

    // Only a running system on USB is refused; an unknown transport ("?") goes
    // on, and the ESP's transport is shown, not judged.
    if (root_tran == QLatin1String("usb")) {
        show_error(APP_TITLE, post_upgrade_usb_refusal(root_dev));
        return;
    }

    const CommandSequence commands = post_upgrade_sequence(*esp);
    if (!confirm(POST_UPGRADE_TITLE, argv_list(commands),
                 post_upgrade_explanation(root_dev, root_tran, esp_dev, esp_tran)))
        return;

    auto after = [this](bool all_ok) {
        announce_done(all_ok);
        if (all_ok)
            log(post_upgrade_next_step_note(), QStringLiteral("status"));
    };
    run_privileged(commands, after);
}
