#include "actions/windows_once_plan.h"
#include "app/busy_cursor.h"
#include "app/fitted_message_box.h"
#include "app/main_window.h"

#include <QPushButton>

void Ostrel::action_restart_into_windows_once()
{
    MachineFacts facts;
    {
        BusyCursor busy;
        facts = gather_boot_entry_facts(machine_.root);
    }
    const std::optional<FirmwareEntry> windows = windows_entry_to_start(facts);
    if (!windows) {
        show_error(app_title(), no_windows_entry_message(facts));
        return;
    }
    const CommandSequence commands = windows_once_sequence(*windows);
    if (!confirm(windows_once_title(), commands, windows_once_explanation(*windows)))
        return;
    auto after = [this, windows = *windows](bool all_ok) {
        announce_done(all_ok);
        if (all_ok)
            offer_restart(windows);
    };
    run_privileged(commands, after);
}

// A restart is the user's to choose: systemd-logind lets the user of the
// seat's session restart without a password, so this asks nothing more.
void Ostrel::offer_restart(const FirmwareEntry &windows)
{
    FittedMessageBox box(QMessageBox::Question, restart_now_title(), restart_now_question(windows),
                         QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    QPushButton *yes = box.addButton(tr("Yes"), QMessageBox::ActionRole);
    QPushButton *no = box.addButton(tr("No"), QMessageBox::ActionRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    if (box.clickedButton() == yes)
        runner_.run_sequence(restart_sequence());
}
