#include "actions/deep_clean_survey.h"

#include <sys/stat.h>

#include <QFile>

#include "actions/deep_clean_plan.h"
#include "exec/text_decode.h"

namespace {

bool is_regular_file(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

QStringList custom_files_with_entries(const QString &listed_dir, const QStringList &foreign)
{
    QStringList modified;
    for (const QString &name : {QStringLiteral("40_custom"), QStringLiteral("41_custom")}) {
        const QString real = GRUB_SCRIPTS_DIR + QLatin1Char('/') + name;
        const QString listed = listed_dir + QLatin1Char('/') + name;
        if (foreign.contains(real) || !is_regular_file(listed))
            continue;
        QFile file(listed);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            continue;
        // Undecodable bytes are dropped, not replaced, so "menu\xffentry" still reads as "menuentry".
        QString text = decode_locale(bytes);
        text.remove(QChar::ReplacementCharacter);
        if (text.contains(QLatin1String("menuentry")))
            modified << real;
    }
    return modified;
}

GrubScriptsSurvey survey_grub_scripts(const QString &listed_dir)
{
    GrubScriptsSurvey survey;
    const GrubScriptListing listing = list_grub_scripts(listed_dir);
    if (listing.error) {
        survey.refusal = grub_scripts_unreadable_message(*listing.error);
        return survey;
    }
    if (!listing.undecodable.isEmpty()) {
        survey.refusal = grub_scripts_undecodable_names_message(listing.undecodable);
        return survey;
    }
    std::optional<QStringList> foreign;
    try {
        foreign = unowned_paths(listing.paths);
    } catch (const DpkgQueryError &failure) {
        survey.refusal = deep_clean_dpkg_failed_message(failure.code(), failure.first_error_line());
        return survey;
    }
    if (!foreign) {
        survey.refusal = deep_clean_no_dpkg_message();
        return survey;
    }
    survey.foreign = *foreign;
    survey.modified = custom_files_with_entries(listed_dir, survey.foreign);
    return survey;
}
