#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "exec/tool_query.h"
#include "probe/disk_probes.h"
#include "support/scenario_machine.h"

namespace {

QString lsblk_fixture(const QString &name)
{
    QFile file(QStringLiteral(OSTREL_SOURCE_DIR "/tests/fixtures/lsblk/") + name);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name.toStdString();
    return QString::fromUtf8(file.readAll());
}

QByteArray fixture_bytes(const QString &name)
{
    return lsblk_fixture(name).toUtf8();
}

const QStringList PKNAME = {QStringLiteral("-ndo"), QStringLiteral("PKNAME")};
const QStringList TRAN = {QStringLiteral("-ndo"), QStringLiteral("TRAN")};
const QStringList LISTING = {QStringLiteral("-nlo"), QStringLiteral("PATH,FSTYPE,UUID")};

TEST(ParseVfatPartitions, KeepsOnlyVfatPartitionsThatHaveAUuid)
{
    const struct {
        const char *fixture;
        QList<PartitionCandidate> expected;
    } cases[] = {
        {"sata_esp_ext4_swap.txt", {{"/dev/sda1", "B2E1-4C3D"}}},
        {"vfat_without_uuid.txt", {{"/dev/sdb2", "5E0A-91C7"}}},
        {"nvme_p1.txt", {{"/dev/nvme0n1p1", "8C2B-1F3A"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        EXPECT_EQ(parse_vfat_partitions(lsblk_fixture(QString::fromLatin1(c.fixture))), c.expected);
    }
    EXPECT_TRUE(parse_vfat_partitions(QString()).isEmpty());
    // The file-system column is compared exactly.
    EXPECT_TRUE(
        parse_vfat_partitions(QStringLiteral("/dev/sdc1 VFAT 1111-2222\n/dev/sdc2 exfat 3333-4444\n")).isEmpty());
}

TEST(IsMountPoint, TellsMountedDirectoriesFromPlainOnes)
{
    QTemporaryDir plain;
    EXPECT_TRUE(is_mount_point(QStringLiteral("/")));
    EXPECT_TRUE(is_mount_point(QStringLiteral("/proc")));
    EXPECT_FALSE(is_mount_point(plain.path()));
    EXPECT_FALSE(is_mount_point(plain.path() + QStringLiteral("/absent")));
    EXPECT_FALSE(is_mount_point(QStringLiteral("/proc/self/status"))); // a file on a mount, not a directory
}

struct DiskProbes : ::testing::Test {
    ScenarioMachine m;

    // A tool that exists on PATH but cannot be started: its interpreter is missing.
    void unstartable(const QString &tool)
    {
        QFile file(m.bin_dir() + QLatin1Char('/') + tool);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/nonexistent/interpreter\n");
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
};

TEST_F(DiskProbes, DeviceOfAsksFindmntForTheSourceAndTakesTheMountOnTop)
{
    m.answer(QStringLiteral("findmnt"), {"-n", "-o", "SOURCE", "/"}, "/dev/sda2\n");
    // A systemd automount stacks the real mount on an autofs one.
    m.answer(QStringLiteral("findmnt"), {"-n", "-o", "SOURCE", "/boot/efi"}, "systemd-1\n/dev/nvme0n1p1\n");
    m.use();
    EXPECT_EQ(probe_device_of(QStringLiteral("/")), QStringLiteral("/dev/sda2"));
    EXPECT_EQ(probe_device_of(QStringLiteral("/boot/efi")), QStringLiteral("/dev/nvme0n1p1"));
    EXPECT_EQ(probe_device_of(QStringLiteral("/mnt/none")), QStringLiteral("?"));
    EXPECT_EQ(m.calls_of(QStringLiteral("findmnt")),
              (QList<QStringList>{{"findmnt", "-n", "-o", "SOURCE", "/"},
                                  {"findmnt", "-n", "-o", "SOURCE", "/boot/efi"},
                                  {"findmnt", "-n", "-o", "SOURCE", "/mnt/none"}}));
}

TEST_F(DiskProbes, DeviceTransportAsksAboutTheParentDiskOrTheDeviceItself)
{
    m.answer(QStringLiteral("lsblk"), PKNAME + QStringList{"/dev/sdb1"}, "sdb\n");
    m.answer(QStringLiteral("lsblk"), TRAN + QStringList{"/dev/sdb"}, "usb\n");
    m.answer(QStringLiteral("lsblk"), TRAN + QStringList{"/dev/nvme0n1"}, "nvme\n");
    m.use();
    EXPECT_EQ(probe_device_transport(QStringLiteral("/dev/sdb1")), QStringLiteral("usb"));
    EXPECT_EQ(m.calls_of(QStringLiteral("lsblk")),
              (QList<QStringList>{{"lsblk", "-ndo", "PKNAME", "/dev/sdb1"}, {"lsblk", "-ndo", "TRAN", "/dev/sdb"}}));

    m.forget_calls();
    EXPECT_EQ(probe_device_transport(QStringLiteral("/dev/nvme0n1")), QStringLiteral("nvme"));
    EXPECT_EQ(m.calls_of(QStringLiteral("lsblk")), (QList<QStringList>{{"lsblk", "-ndo", "PKNAME", "/dev/nvme0n1"},
                                                                       {"lsblk", "-ndo", "TRAN", "/dev/nvme0n1"}}));

    EXPECT_EQ(probe_device_transport(QStringLiteral("?")), QStringLiteral("?"));
}

TEST_F(DiskProbes, VfatPartitionsListTheParentDiskOfAnNvmePartition)
{
    m.answer(QStringLiteral("lsblk"), PKNAME + QStringList{"/dev/nvme0n1p4"}, "nvme0n1\n");
    m.answer(QStringLiteral("lsblk"), LISTING + QStringList{"/dev/nvme0n1"},
             fixture_bytes(QStringLiteral("nvme_p1.txt")));
    m.use();
    EXPECT_EQ(probe_vfat_partitions_on_disk_of(QStringLiteral("/dev/nvme0n1p4")),
              (QList<PartitionCandidate>{{"/dev/nvme0n1p1", "8C2B-1F3A"}}));
    EXPECT_EQ(m.calls_of(QStringLiteral("lsblk")),
              (QList<QStringList>{{"lsblk", "-ndo", "PKNAME", "/dev/nvme0n1p4"},
                                  {"lsblk", "-nlo", "PATH,FSTYPE,UUID", "/dev/nvme0n1"}}));

    // A whole disk has no parent: nothing more is asked.
    m.forget_calls();
    EXPECT_TRUE(probe_vfat_partitions_on_disk_of(QStringLiteral("/dev/nvme0n1")).isEmpty());
    EXPECT_EQ(m.calls_of(QStringLiteral("lsblk")).size(), 1);
}

TEST_F(DiskProbes, EspMountpointIsWhatFindmntPrints)
{
    m.answer(QStringLiteral("findmnt"), {"-n", "-o", "TARGET", "/boot/efi"}, "/boot/efi\n/boot/efi\n");
    m.use();
    EXPECT_EQ(probe_esp_mountpoint(m.root_path(QStringLiteral("/boot/efi"))), QStringLiteral("/boot/efi"));
    EXPECT_EQ(m.calls_of(QStringLiteral("findmnt")),
              (QList<QStringList>{{"findmnt", "-n", "-o", "TARGET", "/boot/efi"}}));
}

TEST_F(DiskProbes, WithoutFindmntTheEspIsFoundByTheMountPointTest)
{
    QTemporaryDir plain;
    m.use();
    // "/proc" stands in for a mounted "/boot/efi": the probe still answers with
    // the fixed path, which is what goes after --efi-directory=.
    EXPECT_EQ(probe_esp_mountpoint(QStringLiteral("/proc")), QStringLiteral("/boot/efi"));
    EXPECT_EQ(probe_esp_mountpoint(plain.path()), std::nullopt);
    EXPECT_EQ(probe_device_of(QStringLiteral("/")), QStringLiteral("?"));
}

TEST_F(DiskProbes, MissingOrUnstartableLsblkGivesTheFallbacks)
{
    m.use();
    EXPECT_EQ(probe_device_transport(QStringLiteral("/dev/sda1")), QStringLiteral("?"));
    EXPECT_TRUE(probe_vfat_partitions_on_disk_of(QStringLiteral("/dev/sda1")).isEmpty());
    unstartable(QStringLiteral("lsblk"));
    EXPECT_EQ(probe_device_transport(QStringLiteral("/dev/sda1")), QStringLiteral("?"));
    EXPECT_TRUE(probe_vfat_partitions_on_disk_of(QStringLiteral("/dev/sda1")).isEmpty());
}

TEST_F(DiskProbes, UnstartableFindmntEndsTheCaller)
{
    unstartable(QStringLiteral("findmnt"));
    m.use();
    EXPECT_THROW(probe_device_of(QStringLiteral("/")), ToolStartError);
    EXPECT_THROW(probe_esp_mountpoint(QStringLiteral("/proc")), ToolStartError);
}

} // namespace
