#include "actions/inspections_plan.h"
#include "app/main_window.h"

void Ostrel::action_diagnose()
{
    runner_.run_sequence(diagnose_sequence());
}

void Ostrel::action_show_menu()
{
    runner_.run_sequence(show_menu_sequence());
}
