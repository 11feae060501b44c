#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "exec/process.h"
#include "exec/which.h"
#include "probe/disk_probes.h"

// The probes against this host's own findmnt and lsblk, read-only, checked
// against the same tools called directly.
namespace {

QString direct(const QStringList &argv)
{
    const ProcessResult result = run_process(argv);
    EXPECT_EQ(result.outcome, ProcessResult::Outcome::Exited) << argv.join(' ').toStdString();
    return result.out.trimmed();
}

struct HostProbes : ::testing::Test {
    void SetUp() override
    {
        if (!which(QStringLiteral("findmnt")) || !which(QStringLiteral("lsblk")))
            GTEST_SKIP() << "findmnt or lsblk not installed on this host";
    }
};

TEST_F(HostProbes, DeviceOfAgreesWithFindmnt)
{
    const QString root = direct({"findmnt", "-n", "-o", "SOURCE", "/"});
    ASSERT_FALSE(root.isEmpty());
    EXPECT_EQ(probe_device_of(QStringLiteral("/")), root.split(QLatin1Char('\n')).last());

    QTemporaryDir plain;
    EXPECT_EQ(direct({"findmnt", "-n", "-o", "SOURCE", plain.path()}), QString());
    EXPECT_EQ(probe_device_of(plain.path()), QStringLiteral("?"));
}

TEST_F(HostProbes, TransportAndVfatPartitionsAgreeWithLsblk)
{
    const QString root = probe_device_of(QStringLiteral("/"));
    const QString parent = direct({"lsblk", "-ndo", "PKNAME", root});
    const QString disk = parent.isEmpty() ? root : QStringLiteral("/dev/") + parent;
    const QString transport = direct({"lsblk", "-ndo", "TRAN", disk});
    EXPECT_EQ(probe_device_transport(root), transport.isEmpty() ? QStringLiteral("?") : transport);
    EXPECT_EQ(probe_device_transport(QStringLiteral("?")), QStringLiteral("?"));

    const QList<PartitionCandidate> expected =
        parent.isEmpty() ? QList<PartitionCandidate>{}
                         : parse_vfat_partitions(direct({"lsblk", "-nlo", "PATH,FSTYPE,UUID", disk}));
    EXPECT_EQ(probe_vfat_partitions_on_disk_of(root), expected);
}

TEST_F(HostProbes, EspMountpointAgreesWithFindmnt)
{
    const QString target = direct({"findmnt", "-n", "-o", "TARGET", "/boot/efi"});
    const std::optional<QString> esp = probe_esp_mountpoint(QStringLiteral("/boot/efi"));
    if (target.isEmpty())
        EXPECT_EQ(esp, std::nullopt);
    else
        EXPECT_EQ(esp, target.split(QLatin1Char('\n')).last());
    // findmnt and the fallback's own test agree on whether "/boot/efi" is mounted.
    EXPECT_EQ(esp.has_value(), is_mount_point(QStringLiteral("/boot/efi")));
}

} // namespace
