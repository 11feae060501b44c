#include <QFileInfo>
#include <QInputDialog>

#include "actions/internal_rescue_plan.h"
#include "app/main_window.h"
#include "guards/boot_path_guards.h"
#include "guards/guard_verdict.h"

namespace {

// The user's choice among several systems; nullopt when the dialog was cancelled.
std::optional<InternalSystem> choose_system(QWidget *parent, const QList<InternalSystem> &systems)
{
    if (systems.size() == 1)
        return systems.first();
    QStringList choices;
    for (const InternalSystem &system : systems)
        choices << rescue_choice(system);
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(parent, rescue_pick_title(), rescue_pick_prompt(), choices, 0, false, &ok);
    const qsizetype index = choices.indexOf(chosen);
    if (!ok || index < 0)
        return std::nullopt;
    return systems[index];
}

} // namespace

void Ostrel::rescue_internal(const RunningSystem &running, const QString &running_name)
{
    // The internal Mint's grub-install writes its firmware entry through this
    // session's efivarfs, which only a UEFI start has.
    if (!QFileInfo(machine_.path(QStringLiteral("/sys/firmware/efi"))).isDir()) {
        show_error(app_title(), rescue_not_uefi_message());
        return;
    }
    const auto listed = internal_systems(running);
    if (const QString *why = std::get_if<QString>(&listed)) {
        show_error(app_title(), rescue_listing_failed_message(*why));
        return;
    }
    const InternalSystemSurvey &survey = std::get<InternalSystemSurvey>(listed);
    // A locked partition may hold the internal Mint: the file systems beside
    // it cannot tell, so nothing is guessed from them.
    if (!survey.locked.isEmpty()) {
        show_error(app_title(), rescue_locked_message(survey.locked));
        return;
    }
    if (survey.systems.isEmpty()) {
        show_error(app_title(),
                   survey.unreadable.isEmpty() ? rescue_none_message() : rescue_unreadable_message(survey.unreadable));
        return;
    }
    const std::optional<InternalSystem> system = choose_system(this, survey.systems);
    if (!system)
        return;
    const QString mount_point = machine_.path(RESCUE_MOUNT_POINT);
    const auto mounted = mounts_under(mount_point);
    if (const QString *why = std::get_if<QString>(&mounted)) {
        show_error(app_title(), rescue_mounts_unknown_message(*why));
        return;
    }
    if (const QStringList &mounts = std::get<QStringList>(mounted); !mounts.isEmpty()) {
        show_error(app_title(), rescue_in_use_message(mounts));
        return;
    }
    const GuardVerdict boot_path = guard_ubuntu_id_install(machine_.root);
    if (refused(boot_path))
        return;

    const CommandSequence commands = internal_rescue_sequence(*system, survey.outside_disks, mount_point);
    if (!confirm(rescue_title(), commands, with_guard_notes(rescue_explanation(*system, running_name), {boot_path})))
        return;
    run_privileged(commands, [this](bool all_ok) {
        announce_done(all_ok);
        if (!all_ok)
            log(rescue_failed_note(), QStringLiteral("warn"));
    });
}
