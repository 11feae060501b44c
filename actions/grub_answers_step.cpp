#include "actions/grub_answers_step.h"

#include <QCoreApplication>

#include "exec/shell_quote.h"
#include "probe/disk_by_id.h"
#include "probe/grub_update_answers.h"

namespace {

struct Selection {
    QString question;
    QString type;
    QString value;
};

// A name from the disk itself goes into a root command only when it passes.
std::optional<QString> usable(const std::optional<QString> &esp_by_id)
{
    const QString folder = DISK_BY_ID_DIR + QLatin1Char('/');
    if (!esp_by_id || !esp_by_id->startsWith(folder) || !is_safe_by_id_name(esp_by_id->mid(folder.size())))
        return std::nullopt;
    return esp_by_id;
}

QList<Selection> selections(const std::optional<QString> &given_by_id)
{
    const std::optional<QString> esp_by_id = usable(given_by_id);
    QList<Selection> list{
        {grub_answers::UPDATE_NVRAM, QStringLiteral("boolean"), QStringLiteral("false")},
        {grub_answers::FORCE_EXTRA_REMOVABLE, QStringLiteral("boolean"), QStringLiteral("true")},
        {grub_answers::NO_EXTRA_REMOVABLE, QStringLiteral("boolean"), QStringLiteral("false")},
    };
    if (esp_by_id)
        list.append({grub_answers::INSTALL_DEVICES, QStringLiteral("multiselect"), *esp_by_id});
    return list;
}

QStringList words_of(const Selection &selection)
{
    return {grub_answers::PACKAGE, selection.question, selection.type, selection.value};
}

} // namespace

QStringList grub_answer_selections(const std::optional<QString> &esp_by_id)
{
    QStringList lines;
    for (const Selection &selection : selections(esp_by_id))
        lines.append(words_of(selection).join(QLatin1Char(' ')));
    return lines;
}

QString grub_answers_description()
{
    return QCoreApplication::translate("GrubAnswersStep",
                                       "Keep the GRUB package's answers in the log, then set them for this USB drive");
}

// Which of the questions the system's GRUB package has is known only at run
// time: the confirmation comes before anything runs as root, and the answers
// file need not be readable by the user. debconf-set-selections would make up
// a "Dummy template" for a question the package does not have (Debian's has
// no grub-efi/install_devices, Ubuntu's and Mint's no
// grub2/force_efi_extra_removable), so one shell script, shown whole in the
// confirmation, sets each line only when `debconf-show grub-efi-amd64` (which
// lists the package's questions, "* " or "  " before each name) has its
// question. The same listing goes into the log first: the answers as they
// were, to go back to. The script holds no single quote, so that it reads in
// the confirmation as it runs, inside one pair of them.
CommandStep grub_answers_step(const std::optional<QString> &esp_by_id)
{
    QStringList script{
        QStringLiteral("before=$(debconf-show %1) || { echo \"%2: debconf-show exited $?.\" >&2; exit 0; }")
            .arg(grub_answers::PACKAGE, GRUB_ANSWERS_FAILED),
        QStringLiteral("printf \"%s\\n\" \"Answers of %1 before the change:\" \"$before\"").arg(grub_answers::PACKAGE),
        QStringLiteral("has() { printf \"%s\\n\" \"$before\" | grep -q \"^[* ] $1:\"; }"),
        QStringLiteral("answers=$("),
    };
    for (const Selection &selection : selections(esp_by_id))
        script.append(QStringLiteral("has %1 && echo %2").arg(selection.question, render_argv(words_of(selection))));
    script += {
        QStringLiteral(")"),
        QStringLiteral("[ -n \"$answers\" ] || { echo \"%1: debconf-show %2 lists none of their questions.\" >&2; "
                       "exit 0; }")
            .arg(GRUB_ANSWERS_NONE, grub_answers::PACKAGE),
        QStringLiteral("printf \"%s\\n\" \"Setting:\" \"$answers\""),
        QStringLiteral("printf \"%s\\n\" \"$answers\" | debconf-set-selections || echo \"%1: debconf-set-selections "
                       "exited $?.\" >&2")
            .arg(GRUB_ANSWERS_FAILED),
    };
    CommandStep step{grub_answers_description(),
                     {QStringLiteral("/bin/sh"), QStringLiteral("-c"), script.join(QLatin1Char('\n'))},
                     true};
    step.script_in_details = true;
    return step;
}

bool grub_answers_failed(const QString &err)
{
    return err.contains(GRUB_ANSWERS_FAILED);
}

bool grub_answers_none(const QString &err)
{
    return err.contains(GRUB_ANSWERS_NONE);
}

QString grub_answers_explanation(const std::optional<QString> &given_by_id)
{
    const std::optional<QString> esp_by_id = usable(given_by_id);
    QString text;
    if (esp_by_id) {
        text = QCoreApplication::translate("GrubAnswersStep",
                                           "It also sets the GRUB package's answers so that GRUB updates on this USB "
                                           "system write no firmware boot entry, renew the fallback loader and install "
                                           "only to this drive's ESP.");
    } else {
        //: %1 is the package's question, grub-efi/install_devices.
        text = QCoreApplication::translate("GrubAnswersStep",
                                           "It also sets the GRUB package's answers so that GRUB updates on this USB "
                                           "system write no firmware boot entry and renew the fallback loader. This "
                                           "ESP has no /dev/disk/by-id name that Ostrel can use, so %1 is left as it "
                                           "is.")
                   .arg(grub_answers::INSTALL_DEVICES);
    }
    //: %1 is the command that lists the answers, debconf-show grub-efi-amd64; the lines follow, one a line.
    text += QLatin1Char(' ') +
            QCoreApplication::translate("GrubAnswersStep",
                                        "The answers as they were go into the log first (%1). Of these lines, each is "
                                        "set only where this system's GRUB package has its question:")
                .arg(QStringLiteral("debconf-show ") + grub_answers::PACKAGE) +
            QLatin1Char('\n');
    for (const QString &line : grub_answer_selections(esp_by_id))
        text += QStringLiteral("    ") + line + QLatin1Char('\n');
    return text +
           QCoreApplication::translate(
               "GrubAnswersStep", "If they cannot be set, the log says so, and the commands after this one still run.");
}

QString grub_answers_failed_text()
{
    return QCoreApplication::translate("GrubAnswersStep",
                                       "The GRUB package's answers were not set (see above), so GRUB updates on this "
                                       "USB system may still install to the internal ESP and write the firmware's "
                                       "boot entries. Press button 5 again while no package manager runs (it holds "
                                       "the answers locked).") +
           QLatin1Char('\n');
}

QString grub_answers_none_text()
{
    //: %1 is the package that has these questions, grub-efi-amd64; %2 a command that lists the GRUB packages.
    return QCoreApplication::translate("GrubAnswersStep",
                                       "None of the GRUB package's answers were set (see above): this USB system's "
                                       "GRUB package has none of their questions, so it is not %1, or no GRUB package "
                                       "is installed. GRUB updates on this USB system may still install to the "
                                       "internal ESP and write the firmware's boot entries. Check which GRUB packages "
                                       "it has (%2) before its next GRUB update.")
               .arg(grub_answers::PACKAGE, QStringLiteral("dpkg -l 'grub-efi*' shim-signed")) +
           QLatin1Char('\n');
}
