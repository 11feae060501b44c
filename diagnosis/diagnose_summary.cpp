#include "diagnosis/diagnose_summary.h"

#include <QCoreApplication>

#include "diagnosis/fallback_fix_judgement.h"

#include "diagnosis/findings.h"
#include "diagnosis/summary_lines.h"
#include "diagnosis/windows_menu_findings.h"
#include "exec/tool_query.h"

using finding::err;
using finding::ok;

QString summary_header()
{
    return QStringLiteral("\n### %1\n").arg(QCoreApplication::translate("DiagnoseSummary", "Summary"));
}

QList<LogLine> summary_findings(const MachineFacts &facts)
{
    QList<LogLine> lines;
    for (const FindingFamily append_family : finding_families())
        append_family(lines, facts);

    bool problem = false;
    for (const LogLine &line : std::as_const(lines))
        problem = problem || line.tag != QLatin1String("ok");
    if (!problem)
        lines.append(ok(QCoreApplication::translate("DiagnoseSummary",
                                                    "Nothing wrong found: this machine should start the GRUB menu.")));
    return lines;
}

DiagnoseSummary diagnose_summary(const QString &root)
{
    DiagnoseSummary summary{{{summary_header(), QStringLiteral("cmd")}}, std::nullopt, std::nullopt};
    try {
        const MachineFacts facts = gather_machine_facts(root);
        summary.lines.append(summary_findings(facts));
        summary.windows_menu_fix = judge_windows_menu(facts).fix;
        summary.fallback_fix_reason = fallback_fix_reason(facts);
    } catch (const ToolStartError &failure) {
        summary.lines.append(
            //: %1 is why a query tool could not be started
            err(QCoreApplication::translate("DiagnoseSummary", "The summary could not be made: %1")
                    .arg(QString::fromLocal8Bit(failure.what()))));
    }
    return summary;
}
