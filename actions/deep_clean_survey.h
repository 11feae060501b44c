#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "probe/grub_script_owners.h"

// What the deep clean finds in the folder of GRUB's menu scripts before it may
// run: the scripts no installed package owns, the stock custom-entry files that
// hold entries, or why it cannot go on.

// Real paths of "40_custom" and "41_custom", in that order, that are regular
// files not in `foreign` and whose text (bytes that do not decode dropped)
// contains "menuentry". A file that cannot be read is left out silently.
QStringList custom_files_with_entries(const QString &listed_dir, const QStringList &foreign);

struct GrubScriptsSurvey {
    QStringList foreign;
    QStringList modified;
    // Why the clean cannot go on (the folder cannot be listed, a name cannot
    // be carried in a command, dpkg is missing or fails), as the error dialog's text.
    std::optional<QString> refusal;
};

GrubScriptsSurvey survey_grub_scripts(const QString &listed_dir);
