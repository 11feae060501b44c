#include "diagnosis/nvram_findings.h"

#include "diagnosis/summary_lines.h"
#include "guards/nvram_guard.h"

void append_nvram_findings(QList<LogLine> &lines, const MachineFacts &facts)
{
    const EfivarsSurvey &survey = facts.efivars;
    if (!facts.uefi || survey.unreadable)
        return;
    const bool refused = judge_nvram_room(survey).refusal.has_value();
    const QString room = survey.free_bytes ? QStringLiteral("the firmware reports %1 free").arg(kib(*survey.free_bytes))
                                           : QStringLiteral("the firmware does not say how much room is left");
    if (survey.dumps > 0 && refused) {
        lines.append(finding::err(dumps_held(survey) + QStringLiteral("; ") + room +
                                  QStringLiteral(": buttons 4, 7 and 8 refuse to run until they are gone, since a "
                                                 "full NVRAM can lose the \"ubuntu\" entry. → delete them (%1), "
                                                 "restart the computer, then press 1 again.")
                                      .arg(DELETE_CRASH_DUMPS_COMMAND)));
    } else if (survey.dumps > 0) {
        lines.append(finding::warn(dumps_held(survey) + QStringLiteral("; ") + room +
                                   QStringLiteral(", enough for now. → to free their space: %1, then restart.")
                                       .arg(DELETE_CRASH_DUMPS_COMMAND)));
    } else if (refused) {
        lines.append(finding::err(QStringLiteral("The firmware reports only %1 free in its NVRAM: buttons 4, 7 and "
                                                 "8 refuse to run. → delete the firmware entries you no longer use "
                                                 "(as root, efibootmgr -b XXXX -B deletes entry XXXX), restart the "
                                                 "computer, then press 1 again.")
                                      .arg(kib(survey.free_bytes.value_or(0)))));
    }
}
