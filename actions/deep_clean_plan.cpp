#include "actions/deep_clean_plan.h"

#include <QCoreApplication>

#include "guards/ubuntu_id_guard.h"
#include "probe/boot_tools.h"

namespace {

QString file_name(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString dpkg_database_repair_hint()
{
    //: apt install --reinstall is the command's own words.
    return QCoreApplication::translate("DeepCleanPlan",
                                       "Repair the package database first (a missing files list comes back when its "
                                       "package is reinstalled with apt install --reinstall), then press the button "
                                       "again.");
}

} // namespace

QString deep_clean_button()
{
    return QCoreApplication::translate("DeepCleanPlan", "7. Deep clean GRUB (undo Boot-Repair mess)");
}

QString deep_clean_title()
{
    return QCoreApplication::translate("DeepCleanPlan", "Deep clean GRUB?");
}

QString deep_clean_no_esp_message()
{
    return QCoreApplication::translate(
        "DeepCleanPlan",
        "No ESP is mounted at /boot/efi, so GRUB cannot be reinstalled after the clean. Fix the ESP mount first.");
}

QString deep_clean_no_dpkg_message()
{
    return QCoreApplication::translate("DeepCleanPlan",
                                       "dpkg is not installed, so the scripts in /etc/grub.d that no package owns "
                                       "cannot be told apart from the packaged ones. Nothing was changed.");
}

QString deep_clean_done_note()
{
    return QCoreApplication::translate("DeepCleanPlan", "GRUB rebuilt from scratch. Reboot to verify the menu.") +
           QLatin1Char('\n');
}

QString grub_scripts_unreadable_message(const QString &error)
{
    //: %1 is the system's error, such as "[Errno 13] Permission denied: '/etc/grub.d'".
    return QCoreApplication::translate("DeepCleanPlan", "Cannot read /etc/grub.d: %1").arg(error);
}

QString grub_scripts_undecodable_names_message(const QStringList &readable_paths)
{
    //: %1 is a list of file paths, one a line, each indented by four spaces.
    return QCoreApplication::translate("DeepCleanPlan",
                                       "The names of these files in /etc/grub.d are not valid UTF-8 (the odd bytes "
                                       "are shown as \\xNN), so the deep clean cannot name them in its commands:\n"
                                       "    %1\nRename them by hand and press the button again. Nothing was changed.")
        .arg(readable_paths.join(QStringLiteral("\n    ")));
}

QString deep_clean_dpkg_failed_message(int code, const QString &first_error_line)
{
    QString said;
    if (first_error_line.isEmpty()) {
        said = QCoreApplication::translate("DeepCleanPlan", "dpkg printed no error message.");
    } else {
        //: %1 is the first line of dpkg's own error message.
        said = QCoreApplication::translate("DeepCleanPlan", "dpkg said: %1").arg(first_error_line);
    }
    // Exit 1 with a warning is the damaged database of an interrupted dpkg run,
    // which the user can mend; the other failures are described by dpkg itself.
    const QString repair =
        code == 1 && !first_error_line.isEmpty() ? QStringLiteral("\n\n") + dpkg_database_repair_hint() : QString();
    //: %1 tells how dpkg -S failed, such as "dpkg -S failed with exit status 2".
    return QCoreApplication::translate("DeepCleanPlan",
                                       "%1, so the scripts in /etc/grub.d that no package owns cannot be told apart "
                                       "from the packaged ones. Nothing was changed.")
               .arg(dpkg_query_failure(code, first_error_line)) +
           QStringLiteral("\n\n") + said + repair;
}

CommandSequence deep_clean_sequence(const QStringList &foreign, const QString &esp, OldGrub old_grub)
{
    const QString numbered = QStringLiteral("--backup=numbered");
    CommandSequence steps;
    steps.append({QCoreApplication::translate("DeepCleanPlan", "Create backup folder"),
                  {QStringLiteral("mkdir"), QStringLiteral("-p"), DEEP_CLEAN_BACKUP}});
    // Full paths only: a script named "-f" reaches mv as "/etc/grub.d/-f", never as an option.
    for (const QString &path : foreign) {
        //: %1 is the name of a script in /etc/grub.d, such as 25_custom_efi.
        steps.append({QCoreApplication::translate("DeepCleanPlan", "Quarantine %1").arg(file_name(path)),
                      {QStringLiteral("mv"), numbered, path, DEEP_CLEAN_BACKUP + QLatin1Char('/')}});
    }
    // -T: an existing boot-grub-old (a retry after a failed run) is renamed to
    // boot-grub-old.~N~, never moved into.
    if (old_grub == OldGrub::Present) {
        // Across file systems (a /boot of its own) mv copies, then deletes.
        steps.append(boot_path_step(QCoreApplication::translate("DeepCleanPlan", "Set aside the old /boot/grub"),
                                    {QStringLiteral("mv"), QStringLiteral("-T"), numbered, OLD_GRUB_DIR,
                                     DEEP_CLEAN_BACKUP + QStringLiteral("/boot-grub-old")}));
    }
    steps.append(boot_path_step(QCoreApplication::translate("DeepCleanPlan", "Reinstall GRUB (recreates /boot/grub)"),
                                boot_tools::grub_install_internal(esp)));
    steps.append({QCoreApplication::translate("DeepCleanPlan", "Regenerate the boot menu"), boot_tools::update_grub()});
    return steps;
}

QString deep_clean_refusal(const ShownDevice &root)
{
    return ubuntu_id_install_refusal(deep_clean_button(), root);
}

QString deep_clean_explanation(const QStringList &foreign, const QStringList &modified, OldGrub old_grub,
                               const ShownDevice &root, const ShownDevice &esp_device)
{
    const QString indent = QStringLiteral("\n    ");
    QString found;
    // Each heading is followed by its list, one indented name a line.
    if (foreign.isEmpty()) {
        found = QCoreApplication::translate(
            "DeepCleanPlan",
            "No foreign scripts found in /etc/grub.d -- only the /boot/grub rebuild will be performed.");
    } else {
        QStringList names;
        for (const QString &path : foreign)
            names << file_name(path);
        //: A heading; the scripts' names follow it, one a line.
        found = QCoreApplication::translate("DeepCleanPlan",
                                            "Foreign scripts found in /etc/grub.d (not owned by any package -- "
                                            "typically Boot-Repair leftovers):") +
                indent + names.join(indent);
    }
    QString mod_note;
    if (!modified.isEmpty()) {
        //: A heading; the files' paths follow it, one a line.
        mod_note = QLatin1Char('\n') +
                   QCoreApplication::translate("DeepCleanPlan",
                                               "NOTE: these stock files contain custom menu entries and will NOT be "
                                               "touched -- review them manually if the mess persists:") +
                   indent + modified.join(indent) + QLatin1Char('\n');
    }
    if (old_grub == OldGrub::Absent) {
        mod_note += QLatin1Char('\n') +
                    QCoreApplication::translate("DeepCleanPlan",
                                                "NOTE: /boot/grub does not exist (an earlier run may have stopped "
                                                "before GRUB was reinstalled), so there is nothing to set aside; GRUB "
                                                "recreates it.") +
                    QLatin1Char('\n');
    }
    return QCoreApplication::translate("DeepCleanPlan", "FACTORY RESET of GRUB for the currently booted system.") +
           QStringLiteral("\n\n") + detected_setup_lines(root, esp_device) + QLatin1Char('\n') + found +
           QLatin1Char('\n') + mod_note + QLatin1Char('\n') +
           //: %1 is the backup folder, /var/backups/ostrel.
           QCoreApplication::translate("DeepCleanPlan",
                                       "Everything moved is kept in %1/ -- nothing is deleted. After the clean, GRUB "
                                       "is reinstalled and the menu rebuilt, so you should reboot and verify before "
                                       "doing anything else.\n\nWARNING: if this fails partway (e.g. power loss "
                                       "mid-run), the system may not boot until repaired from a live USB. Do not run "
                                       "this on battery power.")
               .arg(DEEP_CLEAN_BACKUP);
}
