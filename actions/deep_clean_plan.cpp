#include "actions/deep_clean_plan.h"

#include "probe/boot_tools.h"

namespace {

QString file_name(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

QString grub_scripts_unreadable_message(const QString &error)
{
    return QStringLiteral("Cannot read /etc/grub.d: ") + error;
}

CommandSequence deep_clean_sequence(const QStringList &foreign, const QString &esp)
{
    const QString old_grub = DEEP_CLEAN_BACKUP + QStringLiteral("/boot-grub-old");
    CommandSequence steps;
    steps.append({QStringLiteral("Create backup folder"), {QStringLiteral("mkdir"), QStringLiteral("-p"), DEEP_CLEAN_BACKUP}});
    // Full paths only: a script named "-f" reaches mv as "/etc/grub.d/-f", never as an option.
    for (const QString &path : foreign) {
        steps.append({QStringLiteral("Quarantine ") + file_name(path),
                      {QStringLiteral("mv"), path, DEEP_CLEAN_BACKUP + QLatin1Char('/')}});
    }
    steps.append({QStringLiteral("Remove any previous /boot/grub backup"), {QStringLiteral("rm"), QStringLiteral("-rf"), old_grub}});
    steps.append({QStringLiteral("Set aside the old /boot/grub"), {QStringLiteral("mv"), QStringLiteral("/boot/grub"), old_grub}});
    steps.append({QStringLiteral("Reinstall GRUB (recreates /boot/grub)"), boot_tools::grub_install_internal(esp)});
    steps.append({QStringLiteral("Regenerate the boot menu"), boot_tools::update_grub()});
    return steps;
}

QString deep_clean_explanation(const QStringList &foreign, const QStringList &modified)
{
    const QString indent = QStringLiteral("\n    ");
    QString found;
    if (foreign.isEmpty()) {
        found = QStringLiteral("No foreign scripts found in /etc/grub.d -- only the /boot/grub rebuild will be performed.");
    } else {
        QStringList names;
        for (const QString &path : foreign)
            names << file_name(path);
        found = QStringLiteral("Foreign scripts found in /etc/grub.d (not owned by any package -- typically Boot-Repair "
                               "leftovers):") +
                indent + names.join(indent);
    }
    QString mod_note;
    if (!modified.isEmpty()) {
        mod_note = QStringLiteral("\nNOTE: these stock files contain custom menu entries and will NOT be touched -- review "
                                  "them manually if the mess persists:") +
                   indent + modified.join(indent) + QLatin1Char('\n');
    }
    return QStringLiteral("FACTORY RESET of GRUB for the currently booted system.\n\n") + found + QLatin1Char('\n') +
           mod_note + QStringLiteral("\nEverything moved is kept in ") + DEEP_CLEAN_BACKUP +
           QStringLiteral("/ -- nothing is deleted. After the clean, GRUB is reinstalled and the menu rebuilt, so you "
                          "should reboot and verify before doing anything else.\n\nWARNING: if this fails partway "
                          "(e.g. power loss mid-run), the system may not boot until repaired from a live USB. Do not "
                          "run this on battery power.");
}
