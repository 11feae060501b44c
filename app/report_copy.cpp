#include <QClipboard>
#include <QGuiApplication>

#include "app/busy_cursor.h"
#include "app/main_window.h"
#include "diagnosis/diagnose_summary.h"
#include "diagnosis/forum_report.h"

// The report for a forum post, put on the clipboard: read on the UI thread,
// with bounded read-only queries, as the deep clean's survey is.
void Ostrel::copy_report()
{
    QString report;
    {
        BusyCursor busy;
        const QList<LogLine> findings = summary_findings(gather_machine_facts(machine_.root));
        report =
            forum_report(app_title(), findings, gather_report_sections(machine_.root), gather_redaction(machine_.root));
    }
    QGuiApplication::clipboard()->setText(report);
    log(report_copied_note() + report_replaced_note() + QLatin1Char(' ') + tr("Read it before you post it.") +
            QLatin1Char('\n'),
        QStringLiteral("status"));
}
