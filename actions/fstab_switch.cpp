#include "actions/fstab_switch.h"

#include <algorithm>

bool is_safe_fs_uuid(const QString &uuid)
{
    return !uuid.isEmpty() && std::all_of(uuid.begin(), uuid.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-';
    });
}

// "\1" is sed's back-reference to the white space and mount point after the
// first field, not a line break.
QString fstab_esp_sed_expression(const QString &new_esp_uuid)
{
    return QStringLiteral("s|^[^#[:space:]]+([[:space:]]+/boot/efi[[:space:]])|UUID=") + new_esp_uuid +
           QStringLiteral("\\1|");
}

CommandSequence esp_switch_sequence(const QString &new_esp_uuid)
{
    const QString fstab = QStringLiteral("/etc/fstab");
    return {
        // A backup left by an earlier switch is kept as fstab.ostrel.bak.~N~: after a
        // switch that failed half-way, the next one would otherwise overwrite the
        // only copy of the original with the already rewritten fstab.
        {QStringLiteral("Back up fstab"),
         {QStringLiteral("cp"), QStringLiteral("--backup=numbered"), fstab, QStringLiteral("/etc/fstab.ostrel.bak")}},
        {QStringLiteral("Point /boot/efi at the external ESP in fstab"),
         {QStringLiteral("sed"), QStringLiteral("-i"), QStringLiteral("-E"), fstab_esp_sed_expression(new_esp_uuid), fstab}},
        {QStringLiteral("Unmount the internal ESP"), {QStringLiteral("umount"), QStringLiteral("/boot/efi")}},
        {QStringLiteral("Mount the external ESP"), {QStringLiteral("mount"), QStringLiteral("/boot/efi")}},
        {QStringLiteral("Verify the new mount"), {QStringLiteral("findmnt"), QStringLiteral("/boot/efi")}},
    };
}

QString other_candidates_note(const QList<PartitionCandidate> &candidates)
{
    if (candidates.size() < 2)
        return {};
    QStringList others;
    for (qsizetype i = 1; i < candidates.size(); ++i)
        others << candidates[i].path;
    return QStringLiteral("\n(Other FAT32 partitions also found: %1 -- using the first one.)\n")
        .arg(others.join(QStringLiteral(", ")));
}

QString esp_switch_explanation(const QString &esp_dev, const QList<PartitionCandidate> &candidates)
{
    const PartitionCandidate &chosen = candidates.first();
    return QStringLiteral("This system is booted from a USB drive but mounts an INTERNAL drive's EFI partition (") +
           esp_dev + QStringLiteral(") at /boot/efi.\n") + other_candidates_note(candidates) +
           QStringLiteral("\nOstrel can fix this by switching /boot/efi to the external drive's own EFI partition:\n"
                          "    ") +
           chosen.path + QStringLiteral("  (UUID=") + chosen.uuid +
           QStringLiteral(")\n\nYour current fstab will be backed up to /etc/fstab.ostrel.bak first.");
}

QString no_external_esp_message(const QString &esp_dev)
{
    return QStringLiteral("You are booted from a USB drive, but this system's EFI partition is on an INTERNAL drive (") +
           esp_dev +
           QStringLiteral("), and no FAT32 partition exists on the external drive to use instead.\n\n"
                          "The external drive needs a small (~300 MB) FAT32 partition with the 'boot' and 'esp' flags. "
                          "Creating one requires resizing partitions, which this tool will not do automatically -- "
                          "use GParted, then run this action again.\n\nNothing has been changed.");
}

QString unsafe_uuid_message(const PartitionCandidate &candidate)
{
    return QStringLiteral("The FAT32 partition %1 on the external drive reports a file-system UUID that holds "
                          "characters a UUID is not made of (only letters, digits and '-' are accepted):\n    %2\n\n"
                          "Ostrel will not write it into /etc/fstab. Nothing has been changed.")
        .arg(candidate.path, candidate.uuid.isEmpty() ? QStringLiteral("(empty)") : candidate.uuid);
}

QString esp_not_switched_warning(const QString &mounted_dev, const QString &new_esp_path)
{
    return QStringLiteral("/boot/efi is still mounted from %1, not from %2 -- /etc/fstab may name /boot/efi in a line "
                          "this tool does not rewrite. Check /etc/fstab (the previous one is "
                          "/etc/fstab.ostrel.bak) before pressing button 5 again.\n")
        .arg(mounted_dev, new_esp_path);
}
