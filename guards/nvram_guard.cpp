#include "guards/nvram_guard.h"

#include <QCoreApplication>

namespace {

// A function, not a constant: the translator is installed after static initialisation.
QString rewrite_risk()
{
    //: A sentence placed inside the refusals when the NVRAM is full or nearly so
    return QCoreApplication::translate(
        "NvramGuard", "This action runs grub-install, which rewrites the \"ubuntu\" firmware entry: when the NVRAM is "
                      "full the new entry cannot be written, and the old one may already be deleted, so that the "
                      "firmware would find no \"ubuntu\" entry at the next start.");
}

} // namespace

QString dumps_held(const EfivarsSurvey &survey)
{
    if (survey.dumps == 1) {
        //: %1 is the size of the crash dump, such as "12.0 KiB"; this begins a sentence that goes on after it
        return QCoreApplication::translate(
                   "NvramGuard", "The firmware's NVRAM holds 1 crash dump that Linux saved there (dump-type0-..., %1 "
                                 "in all)")
            .arg(kib(survey.dump_bytes));
    }
    //: %1 is the size of the crash dumps, such as "48.0 KiB"; this begins a sentence that goes on after it
    return QCoreApplication::translate(
               "NvramGuard",
               "The firmware's NVRAM holds %n crash dumps that Linux saved there (dump-type0-..., %1 in all)", nullptr,
               survey.dumps)
        .arg(kib(survey.dump_bytes));
}

namespace {

QString dumps_refusal(const EfivarsSurvey &survey)
{
    //: %1 is "The firmware's NVRAM holds 3 crash dumps ...", %2 the free room, %3 the risk of a rewrite, %4 a command
    const QString text =
        survey.free_bytes
            ? QCoreApplication::translate(
                  "NvramGuard",
                  "%1; the firmware reports only %2 free. Crash dumps are the usual reason an NVRAM runs full. %3\n\n"
                  "Delete the crash dumps (logs of earlier kernel crashes), restart the computer so that the firmware "
                  "frees their space, then press this button again. In a terminal:\n    %4\n\nNothing was changed.")
                  .arg(dumps_held(survey), kib(*survey.free_bytes), rewrite_risk(), DELETE_CRASH_DUMPS_COMMAND)
            //: %1 is "The firmware's NVRAM holds 3 crash dumps ...", %2 the risk of a rewrite, %3 a command
            : QCoreApplication::translate(
                  "NvramGuard",
                  "%1, and the firmware does not say how much room is left. Crash dumps are the usual reason an NVRAM "
                  "runs full. %2\n\nDelete the crash dumps (logs of earlier kernel crashes), restart the computer so "
                  "that the firmware frees their space, then press this button again. In a terminal:\n    %3\n\n"
                  "Nothing was changed.")
                  .arg(dumps_held(survey), rewrite_risk(), DELETE_CRASH_DUMPS_COMMAND);
    return text;
}

QString short_room_refusal(qint64 free_bytes)
{
    //: %1 is the free room, such as "12.0 KiB", %2 the risk of a rewrite, %3 the program efibootmgr,
    //: %4 its command that deletes the entry numbered XXXX
    return QCoreApplication::translate(
               "NvramGuard",
               "The firmware reports only %1 free in its NVRAM. %2\n\nMake room first: delete the firmware entries "
               "you no longer use (%3 lists them; as root, %4 deletes entry XXXX), restart the computer so that the "
               "firmware frees their space, then press this button again.\n\nNothing was changed.")
        .arg(kib(free_bytes), rewrite_risk(), QStringLiteral("efibootmgr"), QStringLiteral("efibootmgr -b XXXX -B"));
}

} // namespace

QString kib(qint64 bytes)
{
    //: A size: %1 is a number such as 12.0
    return QCoreApplication::translate("NvramGuard", "%1 KiB")
        .arg(QString::number(static_cast<double>(bytes) / 1024.0, 'f', 1));
}

GuardVerdict judge_nvram_room(const EfivarsSurvey &survey)
{
    if (survey.unreadable)
        //: %1 is why the firmware's variables could not be read
        return {std::nullopt,
                QCoreApplication::translate("NvramGuard", "NVRAM: whether the firmware's NVRAM has room for the "
                                                          "\"ubuntu\" entry that grub-install writes could not be "
                                                          "checked (%1).")
                    .arg(*survey.unreadable)};
    const bool room_shown = survey.free_bytes && *survey.free_bytes >= NVRAM_ROOM_NEEDED;
    if (survey.free_bytes && !room_shown)
        return {survey.dumps > 0 ? dumps_refusal(survey) : short_room_refusal(*survey.free_bytes), {}};
    if (survey.dumps > 0 && !room_shown)
        return {dumps_refusal(survey), {}};
    if (survey.dumps > 0)
        //: %1 is "The firmware's NVRAM holds 3 crash dumps ...", %2 the free room, %3 the command that deletes them
        return {std::nullopt,
                QCoreApplication::translate("NvramGuard", "NVRAM: %1; the firmware reports %2 free, enough for the "
                                                          "\"ubuntu\" entry. To free their space anyway: %3, then "
                                                          "restart.")
                    .arg(dumps_held(survey), kib(*survey.free_bytes), DELETE_CRASH_DUMPS_COMMAND)};
    return {};
}
