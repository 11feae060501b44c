#pragma once

#include <QList>

#include "diagnosis/machine_facts.h"
#include "exec/log_line.h"

// Diagnose's findings on what a firmware with Secure Boot on will start: the
// shims and GRUBs on the ESPs and those that a GRUB install would put in
// place, judged by its SBAT revocation level, and whether its db holds the
// Microsoft UEFI CA 2023 and the certificates the installed shims are signed
// through. With Secure Boot off the firmware judges none of this; with its
// state unknown, a line says that nothing was judged.
void append_secure_boot_loader_findings(QList<LogLine> &lines, const MachineFacts &facts, bool running_from_usb);

// On a machine started through UEFI: whether Secure Boot is on, then the
// loader findings above for the running system.
void append_secure_boot_findings(QList<LogLine> &lines, const MachineFacts &facts);
