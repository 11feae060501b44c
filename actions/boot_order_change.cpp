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
        show_error(APP_TITLE, EFIBOOTMGR_MISSING_MESSAGE);
        return;
    }
    if (listing->code != 0) {
        show_error(APP_TITLE, efibootmgr_failed_message(listing->err));
        return;
    }
    log(BOOT_ORDER_LISTING_HEADER, QStringLiteral("cmd"));
    log(listing->out, QStringLiteral("out"));

    bool accepted = false;
    const QString typed = QInputDialog::getText(this, BOOT_ORDER_INPUT_TITLE, boot_order_prompt(), QLineEdit::Normal,
                                                QString(), &accepted);
    if (!accepted || typed.isEmpty())
        return;
    const std::optional<QString> order = boot_order_from_input(typed);
    if (!order) {
        show_error(APP_TITLE, invalid_boot_order_message());
        return;
    }

    const CommandSequence commands = boot_order_sequence(*order);
    if (!confirm(BOOT_ORDER_CONFIRM_TITLE, argv_list(commands), guard_boot_order_change().note))
        return;
    run_privileged(commands);
}
