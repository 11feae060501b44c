#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "diagnosis/machine_facts.h"
#include "diagnosis/windows_menu_file.h"
#include "exec/log_line.h"

// The "### Summary" that follows Diagnose's commands: what those commands
// show, read by the program and told in plain words, each problem with the
// button that fixes it. Everything here only reads: the queries are bounded
// read-only tools run with the user's own rights, the files are read under the
// Machine root. It runs on the runner's worker, never on the UI thread.

// "\n### Summary\n", its heading translated.
QString summary_header();

// The findings of every family (diagnosis/findings.h), one line each, the
// header not among them, and "Nothing wrong found" when none is a problem.
QList<LogLine> summary_findings(const MachineFacts &facts);

struct DiagnoseSummary {
    QList<LogLine> lines; // the header and the findings
    // The fix for Windows missing from the GRUB menu, when the findings offer
    // it: asked for once the lines are in the log (actions/windows_menu_findings.h).
    std::optional<WindowsMenuFix> windows_menu_fix;
    // Why Mint's loader should also be the internal ESP's fallback loader,
    // when the findings say so (actions/fallback_loader_fix_plan.h).
    std::optional<QString> fallback_fix_reason;
};

// The summary of the machine under `root`.
DiagnoseSummary diagnose_summary(const QString &root);
