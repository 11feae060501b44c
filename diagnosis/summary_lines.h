#pragma once

#include <QString>
#include <QStringList>

#include "exec/log_line.h"

// One finding of Diagnose's summary: a line of text in the log's tag.
namespace finding {
LogLine ok(const QString &text);
LogLine warn(const QString &text);
LogLine err(const QString &text);
} // namespace finding

// "/dev/sda1" as the summary names it: "sda1".
QString short_name(const QString &path);
QStringList short_names(const QStringList &paths);

// Where Diagnose sends the user to button 4: run from outside the internal Mint
// (the USB Mint, a live session) it repairs the internal Mint through a chroot.
// A clause that follows "→ press 4" in the findings' advice.
QString press_4_from_outside();
