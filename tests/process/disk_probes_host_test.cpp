/*
 * Works out each expected value by a second route and compares it with what the probe returns, so
 * no device name is fixed and the tests follow whatever disks the host has. The device behind / is
 * the starting point for most of them. For its ancestry, the helpers turn the device into a kernel
 * name and follow sysfs links down to the disks, and lsblk then supplies each disk's transport.
 * The other tests compare with findmnt or lsblk output parsed here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "exec/process.h"
#include "exec/which.h"
#include "probe/disk_probes.h"
#include "support/probe_printers.h"

// The probes against this host's own findmnt and lsblk, read-only, checked
// against the same tools called directly and against the kernel's own view
// of what each block device is built on (/sys/class/block/*/slaves).
namespace {

// Only a normal end is required, not exit code 0: findmnt reports a failure when nothing matches,
// and the tests read its empty output as "not mounted". Trimming drops the final line break, so a
// one-line answer can be compared directly.
QString direct(const QStringList &argv)
{
    const ProcessResult result = run_process(argv);
    EXPECT_EQ(result.outcome, ProcessResult::Outcome::Exited) << argv.join(' ').toStdString();
    return result.out.trimmed();
}

// The kernel's name of a device node ("/dev/mapper/vgmint-root" is "dm-0"), empty for no block device.
QString kernel_name(const QString &dev)
{
    struct stat node {};
    // stat follows symbolic links, so a name under /dev/mapper leads to the real node. The mode is
    // looked at only if stat succeeded.
    if (::stat(QFile::encodeName(dev).constData(), &node) != 0 || !S_ISBLK(node.st_mode))
        return {};
    // st_rdev is the number of the device the node stands for, not of the file system holding the
    // node. The sysfs link for 8:1, say, resolves to a folder ending in sda/sda1, whose last part
    // is the kernel name "sda1".
    const QString link = QStringLiteral("/sys/dev/block/%1:%2").arg(major(node.st_rdev)).arg(minor(node.st_rdev));
    return QFileInfo(QFileInfo(link).canonicalFilePath()).fileName();
}

QString sys_block(const QString &name)
{
    return QStringLiteral("/sys/class/block/") + name;
}

QStringList slaves_of(const QString &name)
{
    // A folder that does not exist gives an empty list, the same as a device built on nothing.
    return QDir(sys_block(name) + QStringLiteral("/slaves")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

// Walks down from a device to the whole disks, as the kernel links them.
void walk_down(const QString &name, DeviceAncestry &found)
{
    // sysfs has this entry for partitions only. They are handled first because the way down from a
    // partition is its parent device, not a list of slaves.
    if (QFileInfo::exists(sys_block(name) + QStringLiteral("/partition"))) {
        // The resolved path of sda1 ends in sda/sda1, so the folder that contains it is named
        // after the parent, "sda".
        const QString parent = QFileInfo(QFileInfo(sys_block(name)).canonicalFilePath()).dir().dirName();
        // Only partitions lying directly on a whole disk are kept. One on an array is passed over,
        // since its parent has slaves of its own, but the walk still goes on through that parent.
        if (slaves_of(parent).isEmpty() && !found.partitions.contains(QStringLiteral("/dev/") + name))
            found.partitions.append(QStringLiteral("/dev/") + name);
        walk_down(parent, found);
        return;
    }
    const QStringList slaves = slaves_of(name);
    if (slaves.isEmpty()) {
        // Two partitions of one disk both lead here, so the disk is added only the first time. Its
        // transport stays empty until the caller fills it in.
        if (std::none_of(found.disks.begin(), found.disks.end(),
                         [&](const PhysicalDisk &disk) { return disk.path == QStringLiteral("/dev/") + name; }))
            found.disks.append({QStringLiteral("/dev/") + name, QString()});
        return;
    }
    // For a volume dm-0 on sda3, this visits sda3, which records /dev/sda3 and goes on to sda,
    // which is recorded as the disk.
    for (const QString &slave : slaves)
        walk_down(slave, found);
}

// `lsblk -nP` prints KEY="value" pairs, independent of the JSON the probe reads.
QList<PartitionCandidate> vfat_partitions_in_pairs(const QString &pairs)
{
    // Anchored at both ends, with the columns in the order the caller asks lsblk for, so any
    // change in the line's form shows up as a failed match.
    static const QRegularExpression line_pattern(
        QStringLiteral("^PATH=\"([^\"]*)\" TYPE=\"([^\"]*)\" FSTYPE=\"([^\"]*)\" UUID=\"([^\"]*)\"$"));
    QList<PartitionCandidate> candidates;
    for (const QString &line : pairs.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const auto match = line_pattern.match(line);
        EXPECT_TRUE(match.hasMatch()) << line.toStdString();
        // A line that did not match has empty captures and adds nothing. A vfat partition without
        // a UUID is left out too.
        if (match.captured(2) == QLatin1String("part") && match.captured(3) == QLatin1String("vfat") &&
            !match.captured(4).isEmpty())
            candidates.append({match.captured(1), match.captured(4)});
    }
    return candidates;
}

// Skipping in SetUp also skips the test body, so a host without the tools reports these tests as
// skipped, not failed.
struct HostProbes : ::testing::Test {
    void SetUp() override
    {
        if (!which(QStringLiteral("findmnt")) || !which(QStringLiteral("lsblk")))
            GTEST_SKIP() << "findmnt or lsblk not installed on this host";
    }
};

TEST_F(HostProbes, DeviceOfAgreesWithFindmnt)
{
    // -v leaves out the [/subvolume] that findmnt would otherwise add to the source, for example
    // on btrfs. Mounts stacked on / give several lines, and the last one is the one compared.
    const QString root = direct({"findmnt", "-n", "-v", "-o", "SOURCE", "/"});
    ASSERT_FALSE(root.isEmpty());
    EXPECT_EQ(probe_device_of(QStringLiteral("/")), root.split(QLatin1Char('\n')).last());

    QTemporaryDir plain;
    // An ordinary folder is not a mount point, so findmnt prints nothing and the probe must answer
    // "?".
    EXPECT_EQ(direct({"findmnt", "-n", "-v", "-o", "SOURCE", plain.path()}), QString());
    EXPECT_EQ(probe_device_of(plain.path()), QStringLiteral("?"));
}

TEST_F(HostProbes, AncestryAgreesWithTheKernelAndTransportWithLsblk)
{
    const QString root = probe_device_of(QStringLiteral("/"));
    DeviceAncestry expected;
    // Where / is not on a block device the name is empty, the walk is skipped, and the probe is
    // expected to find no disks or partitions either.
    if (const QString name = kernel_name(root); !name.isEmpty())
        walk_down(name, expected);
    for (PhysicalDisk &disk : expected.disks) {
        // -d keeps lsblk to the disk itself. Where the TRAN column is empty, the transport is
        // derived from the SUBSYSTEMS column.
        const QString tran = direct({"lsblk", "-ndo", "TRAN", disk.path});
        disk.transport =
            tran.isEmpty() ? transport_from_subsystems(direct({"lsblk", "-ndo", "SUBSYSTEMS", disk.path})) : tran;
    }
    const DeviceAncestry ancestry = probe_device_ancestry(root);
    // The kernel lists a device's slaves by name, lsblk by device number: the same set, maybe not in the same order.
    EXPECT_TRUE(
        std::is_permutation(ancestry.disks.begin(), ancestry.disks.end(), expected.disks.begin(), expected.disks.end()))
        << ::testing::PrintToString(ancestry) << " vs " << ::testing::PrintToString(expected);
    EXPECT_TRUE(std::is_permutation(ancestry.partitions.begin(), ancestry.partitions.end(), expected.partitions.begin(),
                                    expected.partitions.end()))
        << ::testing::PrintToString(ancestry) << " vs " << ::testing::PrintToString(expected);
    EXPECT_EQ(probe_device_transport(root), stack_transport(ancestry));
    // With several disks the answer is whatever stack_transport makes of them. With a single one
    // it must be that disk's own transport.
    if (expected.disks.size() == 1) {
        EXPECT_EQ(probe_device_transport(root), expected.disks.first().transport);
    }
    EXPECT_EQ(probe_device_transport(QStringLiteral("?")), QStringLiteral("?"));
}

TEST_F(HostProbes, VfatPartitionsAgreeWithLsblkPairs)
{
    const QString root = probe_device_of(QStringLiteral("/"));
    QList<PartitionCandidate> expected;
    // Without -d lsblk also lists what is on the disk, and the helper picks the partitions out of
    // that. Order counts in the comparison: disk by disk, then as lsblk prints them.
    for (const PhysicalDisk &disk : probe_device_ancestry(root).disks)
        expected += vfat_partitions_in_pairs(direct({"lsblk", "-nP", "-o", "PATH,TYPE,FSTYPE,UUID", disk.path}));
    EXPECT_EQ(probe_vfat_partitions_on_disk_of(root), expected);
}

TEST_F(HostProbes, EspMountpointAgreesWithFindmnt)
{
    const QString target = direct({"findmnt", "-n", "-o", "TARGET", "/boot/efi"});
    const std::optional<QString> esp = probe_esp_mountpoint(QStringLiteral("/boot/efi"));
    // Empty output means nothing is mounted there, and the probe must then return no value instead
    // of an empty string.
    if (target.isEmpty())
        EXPECT_EQ(esp, std::nullopt);
    else
        EXPECT_EQ(esp, target.split(QLatin1Char('\n')).last());
    // findmnt and the fallback's own test agree on whether "/boot/efi" is mounted.
    EXPECT_EQ(esp.has_value(), is_mount_point(QStringLiteral("/boot/efi")));
}

} // namespace
