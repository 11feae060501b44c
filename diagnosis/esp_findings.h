#pragma once

#include <QList>

#include "diagnosis/machine_facts.h"
#include "exec/log_line.h"

// The GRUB install needs about this much room on the ESP.
inline constexpr qint64 MIN_ESP_FREE = 10 * 1024 * 1024;

// The ESP at /boot/efi: which drive it is on, its free room, the loaders it
// holds and, on a USB system, whether its fallback loader is there and current.
void append_esp_findings(QList<LogLine> &lines, const MachineFacts &facts);
