#include "app/main_window.h"
#include "probe/boot_tools.h"

void Ostrel::action_update_grub()
{
    const QStringList update = boot_tools::update_grub();
    const QString tip = QStringLiteral(
        "Tip: if you want the external Mint in the menu, plug the external drive in BEFORE running this. "
        "This action rewrites the menu only; it does not touch the EFI bootloader.");
    if (!confirm(QStringLiteral("Rebuild boot menu"), {update}, tip))
        return;
    run_privileged({{QStringLiteral("update-grub"), update}});
}
