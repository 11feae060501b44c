#include "guards/nvram_guard.h"

namespace {

const QString REWRITE_RISK = QStringLiteral(
    "This action runs grub-install, which rewrites the \"ubuntu\" firmware entry: when the NVRAM is full "
    "the new entry cannot be written, and the old one may already be deleted, so that the firmware "
    "would find no \"ubuntu\" entry at the next start.");

} // namespace

QString dumps_held(const EfivarsSurvey &survey)
{
    return QStringLiteral(
               "The firmware's NVRAM holds %1 crash dump%2 that Linux saved there (dump-type0-..., %3 in all)")
        .arg(survey.dumps)
        .arg(survey.dumps == 1 ? QString() : QStringLiteral("s"))
        .arg(kib(survey.dump_bytes));
}

namespace {

QString dumps_refusal(const EfivarsSurvey &survey)
{
    const QString room = survey.free_bytes
                             ? QStringLiteral("; the firmware reports only %1 free").arg(kib(*survey.free_bytes))
                             : QStringLiteral(", and the firmware does not say how much room is left");
    return dumps_held(survey) + room + QStringLiteral(". Crash dumps are the usual reason an NVRAM runs full. ") +
           REWRITE_RISK +
           QStringLiteral("\n\nDelete the crash dumps (logs of earlier kernel crashes), restart the computer so that "
                          "the firmware frees their space, then press this button again. In a terminal:\n    ") +
           DELETE_CRASH_DUMPS_COMMAND + QStringLiteral("\n\nNothing was changed.");
}

QString short_room_refusal(qint64 free_bytes)
{
    return QStringLiteral("The firmware reports only %1 free in its NVRAM. ").arg(kib(free_bytes)) + REWRITE_RISK +
           QStringLiteral("\n\nMake room first: delete the firmware entries you no longer use (efibootmgr lists "
                          "them; as root, efibootmgr -b XXXX -B deletes entry XXXX), restart the computer so that "
                          "the firmware frees their space, then press this button again.\n\nNothing was changed.");
}

} // namespace

QString kib(qint64 bytes)
{
    return QStringLiteral("%1 KiB").arg(QString::number(static_cast<double>(bytes) / 1024.0, 'f', 1));
}

GuardVerdict judge_nvram_room(const EfivarsSurvey &survey)
{
    if (survey.unreadable)
        return {std::nullopt, QStringLiteral("NVRAM: whether the firmware's NVRAM has room for the \"ubuntu\" entry "
                                             "that grub-install writes could not be checked (%1).")
                                  .arg(*survey.unreadable)};
    const bool room_shown = survey.free_bytes && *survey.free_bytes >= NVRAM_ROOM_NEEDED;
    if (survey.free_bytes && !room_shown)
        return {survey.dumps > 0 ? dumps_refusal(survey) : short_room_refusal(*survey.free_bytes), {}};
    if (survey.dumps > 0 && !room_shown)
        return {dumps_refusal(survey), {}};
    if (survey.dumps > 0)
        return {std::nullopt, QStringLiteral("NVRAM: ") + dumps_held(survey) +
                                  QStringLiteral("; the firmware reports %1 free, enough for the \"ubuntu\" entry. "
                                                 "To free their space anyway: %2, then restart.")
                                      .arg(kib(*survey.free_bytes), DELETE_CRASH_DUMPS_COMMAND)};
    return {};
}
