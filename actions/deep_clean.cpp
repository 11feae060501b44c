#include <sys/stat.h>

#include <QFile>

#include "actions/deep_clean_plan.h"
#include "actions/deep_clean_survey.h"
#include "app/busy_cursor.h"
#include "app/main_window.h"
#include "guards/boot_path_guards.h"
#include "guards/live_session_guard.h"
#include "guards/secure_boot_guard.h"
#include "guards/ubuntu_id_guard.h"

namespace {

// lstat, not stat: a /boot/grub that is a dangling link is still something
// the set-aside step moves out of grub-install's way.
OldGrub old_grub_at(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? OldGrub::Present : OldGrub::Absent;
}

} // namespace

void Ostrel::action_deep_clean()
{
    // Before the survey: its dpkg queries would only keep a refused user waiting.
    const RunningSystem running = running_system();
    const ShownDevice &root = running.shown;
    if (refused(guard_ubuntu_id_owner(running, deep_clean_button())))
        return;
    if (refused(guard_live_session(live_session(root.transport), deep_clean_button())))
        return;
    const GuardVerdict secure_boot = check_install_under_secure_boot(machine_.root, 7);
    if (refused(secure_boot))
        return;

    GrubScriptsSurvey survey;
    {
        // The dpkg queries block the window; the cursor must be back before any dialog.
        BusyCursor busy;
        survey = survey_grub_scripts(machine_.path(GRUB_SCRIPTS_DIR));
    }
    if (survey.refusal) {
        show_error(app_title(), *survey.refusal);
        return;
    }

    const std::optional<QString> esp = esp_mountpoint();
    if (!esp) {
        show_error(app_title(), deep_clean_no_esp_message());
        return;
    }

    const ShownDevice esp_device = shown_device_of(*esp);
    const GuardVerdict boot_path = guard_ubuntu_id_install(machine_.root);
    if (refused(boot_path))
        return;

    const OldGrub old_grub = old_grub_at(machine_.path(OLD_GRUB_DIR));
    const CommandSequence commands = deep_clean_sequence(survey.foreign, *esp, old_grub);
    if (!confirm(deep_clean_title(), argv_list(commands),
                 with_guard_notes(deep_clean_explanation(survey.foreign, survey.modified, old_grub, root, esp_device),
                                  {secure_boot, boot_path})))
        return;

    auto after = [this](bool all_ok) {
        announce_done(all_ok);
        if (all_ok)
            log(deep_clean_done_note(), QStringLiteral("status"));
    };
    run_privileged(commands, after);
}
