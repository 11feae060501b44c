#include "actions/fallback_loader_fix_plan.h"
#include "app/busy_cursor.h"
#include "app/main_window.h"
#include "guards/boot_path_guards.h"
#include "guards/guard_verdict.h"

void Ostrel::offer_fallback_loader_fix(const QString &reason)
{
    const std::optional<QString> esp = esp_mountpoint();
    if (!esp)
        return;
    // A firmware that started Windows from EFI/BOOT now starts GRUB first,
    // which BitLocker measures as a change of the boot path.
    const GuardVerdict bitlocker = guard_boot_order_change();
    if (refused(bitlocker))
        return;
    // The ESP's folders are written by a script of ours: under the machine's
    // root, as every fixed path the program reads.
    const CommandSequence commands = fallback_fix_sequence(machine_.path(*esp));
    if (!confirm(fallback_fix_title(), commands, with_guard_notes(fallback_fix_explanation(reason), {bitlocker})))
        return;
    run_privileged(commands);
}

void Ostrel::action_fallback_loader_fix()
{
    MachineFacts facts;
    {
        BusyCursor busy;
        facts = gather_boot_path_facts(machine_.root);
    }
    if (const std::optional<QString> refusal = fallback_fix_refusal(facts)) {
        show_error(app_title(), *refusal);
        return;
    }
    offer_fallback_loader_fix(
        fallback_fix_reason(facts).value_or(tr("You asked for Mint's loader as the fallback loader.")));
}
