#include <QInputDialog>

#include "actions/boot_order_change_plan.h"
#include "app/busy_cursor.h"
#include "app/main_window.h"
#include "exec/tool_query.h"
#include "guards/boot_path_guards.h"
#include "probe/boot_tools.h"

void Ostrel::action_boot_order()
{
    // The listing needs no root rights; it runs here with the user's own, and a
    // failure to start it other than its absence ends the handler.
    std::optional<ProcessResult> listing;
    {
        BusyCursor busy;
        listing = query_tool(boot_tools::efibootmgr_list());
    }
    if (!listing) {
        show_error(app_title(), efibootmgr_missing_message());
        return;
    }
    if (listing->code != 0) {
        show_error(app_title(), efibootmgr_failed_message(listing->err));
        return;
    }
    log(boot_order_listing_header(), QStringLiteral("cmd"));
    log(listing->out, QStringLiteral("out"));

    bool accepted = false;
    const QString typed = QInputDialog::getText(this, boot_order_input_title(), boot_order_prompt(), QLineEdit::Normal,
                                                QString(), &accepted);
    if (!accepted || typed.isEmpty())
        return;
    const std::optional<QString> order = boot_order_from_input(typed);
    if (!order) {
        show_error(app_title(), invalid_boot_order_message());
        return;
    }

    const CommandSequence commands = boot_order_sequence(*order);
    if (!confirm(boot_order_confirm_title(), argv_list(commands), guard_boot_order_change().note))
        return;
    run_privileged(commands);
}
