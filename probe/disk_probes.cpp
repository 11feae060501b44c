#include "probe/disk_probes.h"

#include <QFile>
#include <QRegularExpression>

#include <sys/stat.h>

#include "exec/tool_query.h"

namespace {

const QString UNKNOWN = QStringLiteral("?");

// findmnt lists every mount stacked on one mount point, oldest first: with a
// systemd automount "/boot/efi" reads
//   systemd-1
//   /dev/nvme0n1p1
// The last line is the file system a path under the mount point reaches.
QString findmnt_field(const QString &field, const QString &mountpoint, bool *installed = nullptr)
{
    const auto result =
        query_tool({QStringLiteral("findmnt"), QStringLiteral("-n"), QStringLiteral("-o"), field, mountpoint});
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

QString parent_kernel_name(const QString &dev)
{
    return lsblk_output({QStringLiteral("-ndo"), QStringLiteral("PKNAME"), dev});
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
    const QString source = findmnt_field(QStringLiteral("SOURCE"), mountpoint);
    return source.isEmpty() ? UNKNOWN : source;
}

QString probe_device_transport(const QString &dev)
{
    // A partition's parent is its disk; a whole disk has none and is asked itself.
    const QString parent = parent_kernel_name(dev);
    const QString disk = parent.isEmpty() ? dev : QStringLiteral("/dev/") + parent;
    const QString transport = lsblk_output({QStringLiteral("-ndo"), QStringLiteral("TRAN"), disk});
    return transport.isEmpty() ? UNKNOWN : transport;
}

// Reads `lsblk -nlo PATH,FSTYPE,UUID /dev/sda`, whose columns are padded with
// blanks and left empty where there is no value:
//   /dev/sda
//   /dev/sda1 vfat   1234-ABCD
//   /dev/sda2 ext4   0b6c3f6e-5a1d-4c43-9d0e-2f1b8e6a7c11
QList<PartitionCandidate> parse_vfat_partitions(const QString &lsblk_output)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QList<PartitionCandidate> candidates;
    for (const QString &line : lsblk_output.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(blanks, Qt::SkipEmptyParts);
        if (fields.size() >= 3 && fields[1] == QLatin1String("vfat"))
            candidates.append({fields[0], fields[2]});
    }
    return candidates;
}

QList<PartitionCandidate> probe_vfat_partitions_on_disk_of(const QString &dev)
{
    const QString parent = parent_kernel_name(dev);
    if (parent.isEmpty())
        return {};
    return parse_vfat_partitions(
        lsblk_output({QStringLiteral("-nlo"), QStringLiteral("PATH,FSTYPE,UUID"), QStringLiteral("/dev/") + parent}));
}

std::optional<QString> probe_esp_mountpoint(const QString &boot_efi)
{
    bool installed = false;
    const QString target = findmnt_field(QStringLiteral("TARGET"), QStringLiteral("/boot/efi"), &installed);
    if (!installed) {
        if (is_mount_point(boot_efi))
            return QStringLiteral("/boot/efi");
        return std::nullopt;
    }
    if (target.isEmpty())
        return std::nullopt;
    return target;
}
