#include "actions/deep_clean_plan.h"

#include "guards/ubuntu_id_guard.h"
#include "probe/boot_tools.h"

namespace {

QString file_name(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

const QString DPKG_DATABASE_REPAIR_HINT =
    QStringLiteral("\n\nRepair the package database first (a missing files list comes back when its package is "
                   "reinstalled with apt install --reinstall), then press the button again.");

} // namespace

QString grub_scripts_unreadable_message(const QString &error)
{
    return QStringLiteral("Cannot read /etc/grub.d: ") + error;
}

QString grub_scripts_undecodable_names_message(const QStringList &readable_paths)
{
    return QStringLiteral("The names of these files in /etc/grub.d are not valid UTF-8 (the odd bytes are shown as "
                          "\\xNN), so the deep clean cannot name them in its commands:\n    ") +
           readable_paths.join(QStringLiteral("\n    ")) +
           QStringLiteral("\nRename them by hand and press the button again. Nothing was changed.");
}

QString deep_clean_dpkg_failed_message(int code, const QString &first_error_line)
{
    const QString said = first_error_line.isEmpty() ? QStringLiteral("dpkg printed no error message.")
                                                    : QStringLiteral("dpkg said: ") + first_error_line;
    // Exit 1 with a warning is the damaged database of an interrupted dpkg run,
    // which the user can mend; the other failures are described by dpkg itself.
    const QString repair = code == 1 && !first_error_line.isEmpty() ? DPKG_DATABASE_REPAIR_HINT : QString();
    return dpkg_query_failure(code, first_error_line) +
           QStringLiteral(", so the scripts in /etc/grub.d that no package owns cannot be told apart from the "
                          "packaged ones. Nothing was changed.\n\n") +
           said + repair;
}

CommandSequence deep_clean_sequence(const QStringList &foreign, const QString &esp, OldGrub old_grub)
{
    const QString numbered = QStringLiteral("--backup=numbered");
    CommandSequence steps;
    steps.append(
        {QStringLiteral("Create backup folder"), {QStringLiteral("mkdir"), QStringLiteral("-p"), DEEP_CLEAN_BACKUP}});
    // Full paths only: a script named "-f" reaches mv as "/etc/grub.d/-f", never as an option.
    for (const QString &path : foreign) {
        steps.append({QStringLiteral("Quarantine ") + file_name(path),
                      {QStringLiteral("mv"), numbered, path, DEEP_CLEAN_BACKUP + QLatin1Char('/')}});
    }
    // -T: an existing boot-grub-old (a retry after a failed run) is renamed to
    // boot-grub-old.~N~, never moved into.
    if (old_grub == OldGrub::Present) {
        // Across file systems (a /boot of its own) mv copies, then deletes.
        steps.append(boot_path_step(QStringLiteral("Set aside the old /boot/grub"),
                                    {QStringLiteral("mv"), QStringLiteral("-T"), numbered, OLD_GRUB_DIR,
                                     DEEP_CLEAN_BACKUP + QStringLiteral("/boot-grub-old")}));
    }
    steps.append(boot_path_step(QStringLiteral("Reinstall GRUB (recreates /boot/grub)"),
                                boot_tools::grub_install_internal(esp)));
    steps.append({QStringLiteral("Regenerate the boot menu"), boot_tools::update_grub()});
    return steps;
}

QString deep_clean_refusal(const ShownDevice &root)
{
    return ubuntu_id_install_refusal(DEEP_CLEAN_BUTTON, root);
}

QString deep_clean_explanation(const QStringList &foreign, const QStringList &modified, OldGrub old_grub,
                               const ShownDevice &root, const ShownDevice &esp_device)
{
    const QString indent = QStringLiteral("\n    ");
    QString found;
    if (foreign.isEmpty()) {
        found =
            QStringLiteral("No foreign scripts found in /etc/grub.d -- only the /boot/grub rebuild will be performed.");
    } else {
        QStringList names;
        for (const QString &path : foreign)
            names << file_name(path);
        found =
            QStringLiteral("Foreign scripts found in /etc/grub.d (not owned by any package -- typically Boot-Repair "
                           "leftovers):") +
            indent + names.join(indent);
    }
    QString mod_note;
    if (!modified.isEmpty()) {
        mod_note =
            QStringLiteral("\nNOTE: these stock files contain custom menu entries and will NOT be touched -- review "
                           "them manually if the mess persists:") +
            indent + modified.join(indent) + QLatin1Char('\n');
    }
    if (old_grub == OldGrub::Absent) {
        mod_note += QStringLiteral("\nNOTE: /boot/grub does not exist (an earlier run may have stopped before GRUB was "
                                   "reinstalled), so there is nothing to set aside; GRUB recreates it.\n");
    }
    return QStringLiteral("FACTORY RESET of GRUB for the currently booted system.\n\n") +
           detected_setup_lines(root, esp_device) + QLatin1Char('\n') + found + QLatin1Char('\n') + mod_note +
           QStringLiteral("\nEverything moved is kept in ") + DEEP_CLEAN_BACKUP +
           QStringLiteral("/ -- nothing is deleted. After the clean, GRUB is reinstalled and the menu rebuilt, so you "
                          "should reboot and verify before doing anything else.\n\nWARNING: if this fails partway "
                          "(e.g. power loss mid-run), the system may not boot until repaired from a live USB. Do not "
                          "run this on battery power.");
}
