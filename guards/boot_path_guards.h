#pragma once

#include <QString>

#include "guards/guard_verdict.h"

// The checks an action that changes the machine's boot path makes just
// before it asks: a refusal ends the action before anything runs; the notes
// go at the end of its confirmation (guards/guard_verdict.h). They read the machine under `root`
// ("" for the real one) and ask lsblk; a query that does not answer in time
// throws QueryTimedOut, which ends the action with an error dialog.
// Buttons 4, 7 and 8, whose grub-install rewrites the "ubuntu" firmware entry:
// the NVRAM's room (probe/efivars_space.h), then BitLocker. A refusal comes
// before lsblk is asked.
GuardVerdict guard_ubuntu_id_install(const QString &root);

// Button 5's install with its boot-order restore, and button 6: BitLocker
// alone. grub-install --removable registers no firmware entry, and a
// BootOrder the firmware cannot rewrite stays as it was.
GuardVerdict guard_boot_order_change();
