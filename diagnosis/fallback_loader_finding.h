#pragma once

#include <QList>

#include "diagnosis/machine_facts.h"
#include "exec/log_line.h"

// Which loader the ESP's fallback path EFI/BOOT/BOOTX64.EFI holds: the one a
// firmware starts when it loses or skips its entries. Windows puts its own
// boot manager there; then such a firmware starts Windows without the GRUB
// menu. Said only when the ESP's files could be read and the file is there.
void append_fallback_loader_finding(QList<LogLine> &lines, const MachineFacts &facts);
