#include "probe/disk_probes.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

#include "exec/tool_query.h"

namespace {

const QString UNKNOWN = QStringLiteral("?");

// Standard output stripped, or empty when the tool is missing or printed nothing;
// the exit status is not looked at.
QString stripped_output(const QStringList &argv)
{
    const auto result = query_tool(argv);
    return result ? result->out.trimmed() : QString();
}

QString parent_kernel_name(const QString &dev)
{
    return stripped_output({QStringLiteral("lsblk"), QStringLiteral("-ndo"), QStringLiteral("PKNAME"), dev});
}

// A mount point sits on another device than its parent directory, or is "/" itself.
bool is_mount_point(const QString &path)
{
    struct stat self {};
    struct stat parent {};
    if (::stat(QFile::encodeName(path).constData(), &self) != 0 || !S_ISDIR(self.st_mode))
        return false;
    if (::stat(QFile::encodeName(path + QStringLiteral("/..")).constData(), &parent) != 0)
        return false;
    return self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
}

} // namespace

QString probe_device_of(const QString &mountpoint)
{
    const QString source =
        stripped_output({QStringLiteral("findmnt"), QStringLiteral("-n"), QStringLiteral("-o"), QStringLiteral("SOURCE"), mountpoint});
    return source.isEmpty() ? UNKNOWN : source;
}

QString probe_device_transport(const QString &dev)
{
    // A partition's parent is its disk; a whole disk has none and is asked itself.
    const QString parent = parent_kernel_name(dev);
    const QString disk = parent.isEmpty() ? dev : QStringLiteral("/dev/") + parent;
    const QString transport = stripped_output({QStringLiteral("lsblk"), QStringLiteral("-ndo"), QStringLiteral("TRAN"), disk});
    return transport.isEmpty() ? UNKNOWN : transport;
}

// Reads lines such as
//   /dev/sda1 vfat   1234-ABCD
//   /dev/sda2 ext4   0b6c...-...
//   /dev/sda3 swap   ...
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
    const auto listing = query_tool({QStringLiteral("lsblk"), QStringLiteral("-nlo"), QStringLiteral("PATH,FSTYPE,UUID"),
                                     QStringLiteral("/dev/") + parent});
    return listing ? parse_vfat_partitions(listing->out) : QList<PartitionCandidate>{};
}

std::optional<QString> probe_esp_mountpoint(const QString &boot_efi)
{
    const auto result =
        query_tool({QStringLiteral("findmnt"), QStringLiteral("-n"), QStringLiteral("-o"), QStringLiteral("TARGET"),
                    QStringLiteral("/boot/efi")});
    if (!result) {
        if (is_mount_point(boot_efi))
            return QStringLiteral("/boot/efi");
        return std::nullopt;
    }
    const QString target = result->out.trimmed();
    if (target.isEmpty())
        return std::nullopt;
    return target;
}
