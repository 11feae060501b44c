#include "actions/menu_rebuild_plan.h"

#include "probe/boot_tools.h"

CommandSequence menu_rebuild_sequence()
{
    return {{QStringLiteral("update-grub"), boot_tools::update_grub()}};
}
