#pragma once

#include <optional>

#include <QList>

#include "diagnosis/machine_facts.h"
#include "diagnosis/windows_menu_file.h"
#include "exec/log_line.h"

// Diagnose's word on Windows in the GRUB menu. When Windows is on the
// machine (actions/windows_presence.h) but grub.cfg offers no Windows entry,
// it says why, each reason that applies: os-prober not installed, os-prober
// switched off in GRUB's settings, the menu hidden. A settings file that
// cannot be read, or a line of one that only the shell can work out, is said
// to leave its answer unknown, and no reason or fix rests on it.
struct WindowsMenuJudgement {
    QList<LogLine> lines;
    // Offered after the summary when the reasons are ones the fix mends
    // (os-prober switched off, the menu hidden) and os-prober is installed.
    std::optional<WindowsMenuFix> fix;
};

WindowsMenuJudgement judge_windows_menu(const MachineFacts &facts);

// The judgement's lines; the fix is offered from diagnose_summary.
void append_windows_menu_findings(QList<LogLine> &lines, const MachineFacts &facts);
