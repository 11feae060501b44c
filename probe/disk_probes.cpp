#include "probe/disk_probes.h"

#include <QFile>

#include <sys/stat.h>

#include "exec/tool_query.h"
#include "probe/lsblk_json.h"

namespace {

const QString UNKNOWN = QStringLiteral("?");

// findmnt lists every mount stacked on one mount point, oldest first: with a
// systemd automount "/boot/efi" reads
//   systemd-1
//   /dev/nvme0n1p1
// The last line is the file system a path under the mount point reaches.
QString findmnt_last_line(const QStringList &args, bool *installed = nullptr)
{
    const auto result = query_tool(QStringList{QStringLiteral("findmnt")} + args);
    if (installed)
        *installed = result.has_value();
    if (!result)
        return {};
    const QStringList lines = result->out.trimmed().split(QLatin1Char('\n'));
    return lines.last().trimmed();
}

// lsblk's standard output stripped, or empty when it is missing, cannot be
// started or printed nothing; the exit status is not looked at. Unlike
// findmnt, an lsblk that cannot start only makes the answer unknown.
QString lsblk_output(const QStringList &args)
{
    try {
        const auto result = query_tool(QStringList{QStringLiteral("lsblk")} + args);
        return result ? result->out.trimmed() : QString();
    } catch (const ToolStartError &) {
        return {};
    }
}

// --nofsroot already leaves out a btrfs subvolume or a bind mount's root,
// "/dev/sdb2[/@]"; an older findmnt may still print it.
QString without_fsroot(const QString &source)
{
    const qsizetype bracket = source.indexOf(QLatin1Char('['));
    return source.endsWith(QLatin1Char(']')) && bracket > 0 ? source.left(bracket) : source;
}

void append_vfat_partitions(const QJsonArray &nodes, QList<PartitionCandidate> &candidates)
{
    // By index: range-for over a QJsonArray calls QJsonValueConstRef::concrete
    // in Qt 6.4's headers, which Qt 6.2 (Mint 21) does not have.
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        const QJsonValue node = nodes.at(i);
        const QJsonObject device = node.toObject();
        const QString uuid = lsblk_text(device, "uuid");
        if (lsblk_text(device, "type") == QLatin1String("part") &&
            lsblk_text(device, "fstype") == QLatin1String("vfat") && !uuid.isEmpty())
            candidates.append({lsblk_text(device, "path"), uuid});
        append_vfat_partitions(lsblk_children(device), candidates);
    }
}

} // namespace

bool is_mount_point(const QString &path)
{
    // Another device than the parent directory's, or "/" itself (its own parent).
    struct stat self {};
    struct stat parent {};
    if (::stat(QFile::encodeName(path).constData(), &self) != 0 || !S_ISDIR(self.st_mode))
        return false;
    if (::stat(QFile::encodeName(path + QStringLiteral("/..")).constData(), &parent) != 0)
        return false;
    return self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
}

QString probe_device_of(const QString &mountpoint)
{
    const QString source = without_fsroot(findmnt_last_line(
        {QStringLiteral("-n"), QStringLiteral("-v"), QStringLiteral("-o"), QStringLiteral("SOURCE"), mountpoint}));
    return source.isEmpty() ? UNKNOWN : source;
}

DeviceAncestry probe_device_ancestry(const QString &dev)
{
    if (dev.isEmpty() || dev == UNKNOWN)
        return {};
    return parse_device_ancestry(lsblk_output({QStringLiteral("-J"), QStringLiteral("-s"), QStringLiteral("-o"),
                                               QStringLiteral("PATH,TYPE,TRAN,SUBSYSTEMS"), dev})
                                     .toUtf8());
}

QString probe_device_transport(const QString &dev)
{
    return stack_transport(probe_device_ancestry(dev));
}

// Reads `lsblk -J -o PATH,TYPE,FSTYPE,UUID /dev/sdb`: the disk, its
// partitions and, on an encrypted disk, the mapped devices opened on them,
// which are no partitions of the disk whatever file system they hold.
QList<PartitionCandidate> parse_vfat_partitions(const QByteArray &lsblk_json)
{
    QList<PartitionCandidate> candidates;
    append_vfat_partitions(lsblk_devices(lsblk_json), candidates);
    return candidates;
}

QList<PartitionCandidate> probe_vfat_partitions_on_disk_of(const QString &dev)
{
    return probe_vfat_partitions_on_disks(probe_device_ancestry(dev));
}

QList<PartitionCandidate> probe_vfat_partitions_on_disks(const DeviceAncestry &ancestry)
{
    QList<PartitionCandidate> candidates;
    for (const PhysicalDisk &disk : ancestry.disks)
        candidates += parse_vfat_partitions(lsblk_output({QStringLiteral("-J"), QStringLiteral("-o"),
                                                          QStringLiteral("PATH,TYPE,FSTYPE,UUID"), disk.path})
                                                .toUtf8());
    return candidates;
}

std::optional<QString> probe_esp_mountpoint(const QString &boot_efi)
{
    bool installed = false;
    const QString target = findmnt_last_line({QStringLiteral("-n"), QStringLiteral("-o"), QStringLiteral("TARGET"),
                                              QStringLiteral("/boot/efi")},
                                             &installed);
    if (!installed) {
        if (is_mount_point(boot_efi))
            return QStringLiteral("/boot/efi");
        return std::nullopt;
    }
    if (target.isEmpty())
        return std::nullopt;
    return target;
}
