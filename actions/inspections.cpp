#include <memory>
#include <optional>

#include "actions/inspections_plan.h"
#include "app/main_window.h"
#include "diagnosis/diagnose_summary.h"

void Ostrel::action_diagnose()
{
    // The summary reads tools and files of its own; it runs on the worker after
    // the five commands, so the window stays responsive and its lines come
    // before the buttons return. It gets a copy of the root, nothing of ours.
    // The fixes it may offer are handed over in `offer`: written by the worker
    // before it posts the completion, read here after it.
    auto offer = std::make_shared<DiagnoseSummary>();
    auto ask = [this, offer](bool) {
        // Posted once more, so that the question comes after the sequence has
        // ended (progress panel gone), as when the user presses a button.
        // One fix at a time: the second is offered at the next Diagnose.
        if (offer->windows_menu_fix)
            queue_->post([this, fix = *offer->windows_menu_fix] { offer_windows_menu_fix(fix); });
        else if (offer->fallback_fix_reason)
            queue_->post([this, reason = *offer->fallback_fix_reason] { offer_fallback_loader_fix(reason); });
    };
    runner_.run_sequence(diagnose_sequence(), ask, [root = machine_.root, offer] {
        DiagnoseSummary summary = diagnose_summary(root);
        offer->windows_menu_fix = summary.windows_menu_fix;
        offer->fallback_fix_reason = summary.fallback_fix_reason;
        return summary.lines;
    });
}

void Ostrel::action_show_menu()
{
    runner_.run_sequence(show_menu_sequence());
}
