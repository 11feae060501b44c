#include "actions/dead_entries_plan.h"
#include "app/busy_cursor.h"
#include "app/main_window.h"
#include "guards/boot_path_guards.h"

void Ostrel::action_remove_dead_entries()
{
    MachineFacts facts;
    {
        BusyCursor busy;
        facts = gather_boot_entry_facts(machine_.root);
    }
    // Unknown is not absent: with the entries or the drives unread nothing is offered.
    if (const std::optional<QString> unknown = dead_entries_unknown(facts)) {
        show_error(app_title(), *unknown);
        return;
    }
    const DeadEntryPlan plan = plan_dead_entries(facts);
    if (plan.removable.isEmpty()) {
        inform(nothing_to_remove_message(plan));
        return;
    }
    // Removing entries rewrites BootOrder, as button 6 does: its BitLocker note.
    const GuardVerdict bitlocker = guard_boot_order_change();
    const NvramBackupPlace place = nvram_backup_place(QDateTime::currentDateTime());
    const bool has_boot_order = facts.firmware.order_text.has_value();
    const CommandSequence commands = dead_entries_sequence(plan, place, has_boot_order);
    if (!confirm(dead_entries_title(), commands,
                 with_guard_notes(dead_entries_explanation(plan, place, has_boot_order), {bitlocker})))
        return;
    auto after = [this, plan, place](bool all_ok) {
        announce_done(all_ok);
        if (all_ok)
            log(saved_where_message(plan, place), QStringLiteral("fyi"));
        else
            //: %1 is the backup folder, such as /var/backups/ostrel/nvram-2025-06-01-142530.
            log(tr("Whatever was saved before the failure is in %1; the log above shows which entries were removed.")
                        .arg(place.folder) +
                    QLatin1Char('\n'),
                QStringLiteral("warn"));
    };
    run_privileged(commands, after);
}
