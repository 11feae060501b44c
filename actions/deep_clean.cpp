#include "actions/deep_clean_plan.h"
#include "actions/grub_scripts_survey.h"
#include "app/busy_cursor.h"
#include "app/main_window.h"

void Ostrel::action_deep_clean()
{
    GrubScriptsSurvey survey;
    {
        // The dpkg queries block the window; the cursor must be back before any dialog.
        BusyCursor busy;
        survey = survey_grub_scripts(machine_.path(GRUB_SCRIPTS_DIR));
    }
    if (survey.refusal) {
        show_error(APP_TITLE, *survey.refusal);
        return;
    }

    const std::optional<QString> esp = esp_mountpoint();
    if (!esp) {
        show_error(APP_TITLE, DEEP_CLEAN_NO_ESP_MESSAGE);
        return;
    }

    const CommandSequence commands = deep_clean_sequence(survey.foreign, *esp);
    if (!confirm(DEEP_CLEAN_TITLE, argv_list(commands), deep_clean_explanation(survey.foreign, survey.modified)))
        return;

    auto after = [this](bool all_ok) {
        announce_done(all_ok);
        if (all_ok)
            log(DEEP_CLEAN_DONE_NOTE, QStringLiteral("status"));
    };
    run_privileged(commands, after);
}
