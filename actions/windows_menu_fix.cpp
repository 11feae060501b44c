#include "actions/windows_menu_fix_plan.h"
#include "app/main_window.h"

void Ostrel::offer_windows_menu_fix(const WindowsMenuFix &fix)
{
    const CommandSequence commands = windows_menu_fix_sequence(fix);
    if (!confirm(windows_menu_fix_title(), argv_list(commands), windows_menu_fix_explanation(fix)))
        return;
    run_privileged(commands);
}
