#include "actions/menu_rebuild_plan.h"
#include "app/main_window.h"

void Ostrel::action_update_grub()
{
    const CommandSequence commands = menu_rebuild_sequence();
    if (!confirm(MENU_REBUILD_TITLE, argv_list(commands), MENU_REBUILD_TIP))
        return;
    run_privileged(commands);
}
