#include "guards/boot_path_guards.h"

#include <QStringList>

#include "guards/bitlocker_warning.h"
#include "guards/nvram_guard.h"
#include "probe/bitlocker.h"
#include "probe/efivars_space.h"

namespace {

QString joined_notes(const QStringList &notes)
{
    QStringList present;
    for (const QString &note : notes) {
        if (!note.isEmpty())
            present.append(note);
    }
    return present.join(QStringLiteral("\n\n"));
}

} // namespace

GuardVerdict guard_ubuntu_id_install(const QString &root)
{
    const GuardVerdict nvram = judge_nvram_room(survey_efivars(root));
    if (nvram.refusal)
        return {nvram.refusal, {}};
    return {std::nullopt, joined_notes({nvram.note, bitlocker_warning(probe_bitlocker())})};
}

GuardVerdict guard_boot_order_change()
{
    return {std::nullopt, bitlocker_warning(probe_bitlocker())};
}
