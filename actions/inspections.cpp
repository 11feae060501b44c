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
    // The fix it may offer is handed over in `offer`: written by the worker
    // before it posts the completion, read here after it.
    auto offer = std::make_shared<std::optional<WindowsMenuFix>>();
    auto ask = [this, offer](bool) {
        // Posted once more, so that the question comes after the sequence has
        // ended (progress panel gone), as when the user presses a button.
        if (*offer)
            queue_->post([this, fix = **offer] { offer_windows_menu_fix(fix); });
    };
    runner_.run_sequence(diagnose_sequence(), ask, [root = machine_.root, offer] {
        DiagnoseSummary summary = diagnose_summary(root);
        *offer = summary.windows_menu_fix;
        return summary.lines;
    });
}

void Ostrel::action_show_menu()
{
    runner_.run_sequence(show_menu_sequence());
}
