#include "actions/diagnose_summary.h"
#include "actions/inspections_plan.h"
#include "app/main_window.h"

void Ostrel::action_diagnose()
{
    // The summary reads tools and files of its own; it runs on the worker after
    // the five commands, so the window stays responsive and its lines come
    // before the buttons return. It gets a copy of the root, nothing of ours.
    runner_.run_sequence(diagnose_sequence(), {}, [root = machine_.root] { return diagnose_summary(root); });
}

void Ostrel::action_show_menu()
{
    runner_.run_sequence(show_menu_sequence());
}
