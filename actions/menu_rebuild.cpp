#include "actions/menu_rebuild_plan.h"
#include "app/main_window.h"

void Ostrel::action_update_grub()
{
    const CommandSequence commands = menu_rebuild_sequence();
    if (!confirm(menu_rebuild_title(), argv_list(commands), menu_rebuild_tip()))
        return;
    run_privileged(commands);
}
