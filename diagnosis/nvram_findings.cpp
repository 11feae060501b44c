#include "diagnosis/nvram_findings.h"

#include <QCoreApplication>

#include "diagnosis/summary_lines.h"
#include "guards/nvram_guard.h"

void append_nvram_findings(QList<LogLine> &lines, const MachineFacts &facts)
{
    const EfivarsSurvey &survey = facts.efivars;
    if (!facts.uefi || survey.unreadable)
        return;
    const bool refused = judge_nvram_room(survey).refusal.has_value();
    //: The NVRAM's room, said after how many crash dumps it holds; %1 is a size such as "12 KiB"
    const QString room =
        survey.free_bytes
            ? QCoreApplication::translate("NvramFindings", "the firmware reports %1 free").arg(kib(*survey.free_bytes))
            : QCoreApplication::translate("NvramFindings", "the firmware does not say how much room is left");
    if (survey.dumps > 0 && refused) {
        //: %1 says how many crash dumps the NVRAM holds, %2 its room ("the firmware reports 12 KiB free"), %3 a
        //: command
        lines.append(finding::err(QCoreApplication::translate(
                                      "NvramFindings",
                                      "%1; %2: buttons 4, 7 and 8 refuse to run until they are gone, since a full "
                                      "NVRAM can lose the \"ubuntu\" entry. → delete them (%3), restart the computer, "
                                      "then press 1 again.")
                                      .arg(dumps_held(survey), room, DELETE_CRASH_DUMPS_COMMAND)));
    } else if (survey.dumps > 0) {
        //: %1 says how many crash dumps the NVRAM holds, %2 its room ("the firmware reports 12 KiB free"), %3 a
        //: command
        lines.append(finding::warn(
            QCoreApplication::translate("NvramFindings",
                                        "%1; %2, enough for now. → to free their space: %3, then restart.")
                .arg(dumps_held(survey), room, DELETE_CRASH_DUMPS_COMMAND)));
    } else if (refused) {
        //: %1 is a size such as "4 KiB"
        lines.append(
            finding::err(QCoreApplication::translate("NvramFindings",
                                                     "The firmware reports only %1 free in its NVRAM: buttons 4, 7 and "
                                                     "8 refuse to run. → delete the firmware entries you no longer use "
                                                     "(as root, efibootmgr -b XXXX -B deletes entry XXXX), restart the "
                                                     "computer, then press 1 again.")
                             .arg(kib(survey.free_bytes.value_or(0)))));
    }
}
