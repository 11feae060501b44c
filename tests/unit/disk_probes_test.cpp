#include <gtest/gtest.h>

#include <algorithm>

#include <QFile>
#include <QTemporaryDir>

#include "exec/tool_query.h"
#include "probe/disk_probes.h"
#include "support/block_devices.h"
#include "support/probe_printers.h"
#include "support/scenario_machine.h"

namespace {

const QString FIXTURES = QStringLiteral(OSTREL_SOURCE_DIR "/tests/fixtures/");

QByteArray fixture_bytes(const QString &relative)
{
    QFile file(FIXTURES + relative);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << relative.toStdString();
    return file.readAll();
}

const QStringList ANCESTRY = {"-J", "-s", "-o", "PATH,TYPE,TRAN,SUBSYSTEMS"};
const QStringList LISTING = {"-J", "-o", "PATH,TYPE,FSTYPE,UUID"};
const QStringList SOURCE = {"-n", "-v", "-o", "SOURCE"};

TEST(ParseVfatPartitions, KeepsOnlyVfatPartitionsThatHaveAUuid)
{
    const struct {
        const char *fixture;
        QList<PartitionCandidate> expected;
    } cases[] = {
        {"lsblk/sata_esp_ext4_swap.json", {{"/dev/sda1", "B2E1-4C3D"}}},
        {"lsblk/vfat_without_uuid.json", {{"/dev/sdb2", "5E0A-91C7"}}},
        {"lsblk/nvme_p1.json", {{"/dev/nvme0n1p1", "8C2B-1F3A"}}},
        // The volumes opened on an encrypted disk are listed with it; they are no partitions of it.
        {"layouts/lvm-on-luks-usb/disk-sdb.json", {{"/dev/sdb1", "6A7B-8C9D"}}},
        {"layouts/luks/disk-sdb.json", {{"/dev/sdb1", "48D4-D66A"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        EXPECT_EQ(parse_vfat_partitions(fixture_bytes(QString::fromLatin1(c.fixture))), c.expected);
    }
    EXPECT_TRUE(parse_vfat_partitions(QByteArray()).isEmpty());
    EXPECT_TRUE(parse_vfat_partitions("lsblk: /dev/sdz: not a block device").isEmpty());
    // The file-system column is compared exactly; a mapped device holding FAT is not a partition.
    EXPECT_TRUE(parse_vfat_partitions(R"({"blockdevices": [
        {"path": "/dev/sdc1", "type": "part", "fstype": "VFAT", "uuid": "1111-2222"},
        {"path": "/dev/sdc2", "type": "part", "fstype": "exfat", "uuid": "3333-4444"},
        {"path": "/dev/mapper/fat", "type": "crypt", "fstype": "vfat", "uuid": "5555-6666"},
        {"path": "/dev/sdc3", "type": "part", "fstype": "vfat"}]})")
                    .isEmpty());
    // lsblk --tree nests the partitions under their disk.
    EXPECT_EQ(parse_vfat_partitions(R"({"blockdevices": [{"path": "/dev/sdc", "type": "disk", "fstype": null,
        "children": [{"path": "/dev/sdc1", "type": "part", "fstype": "vfat", "uuid": "7777-8888"}]}]})"),
              (QList<PartitionCandidate>{{"/dev/sdc1", "7777-8888"}}));
}

TEST(ParseDeviceAncestry, ReadsTheTreeNestedAsWellAsFlat)
{
    // The captured LVM volume spanning two disks, as --tree prints it.
    const QByteArray nested = R"({"blockdevices": [
        {"path": "/dev/mapper/vgspan-root", "type": "lvm", "tran": null, "subsystems": "block", "children": [
            {"path": "/dev/sde1", "type": "part", "tran": null, "subsystems": "block:scsi:pci", "children": [
                {"path": "/dev/sde", "type": "disk", "tran": "sata", "subsystems": "block:scsi:pci"}]},
            {"path": "/dev/sdg1", "type": "part", "tran": null, "subsystems": "block:scsi:usb:pci", "children": [
                {"path": "/dev/sdg", "type": "disk", "tran": "usb", "subsystems": "block:scsi:usb:pci"}]}]}]})";
    const DeviceAncestry expected{{"/dev/sde1", "/dev/sdg1"}, {{"/dev/sde", "sata"}, {"/dev/sdg", "usb"}}};
    EXPECT_EQ(parse_device_ancestry(nested), expected);
    EXPECT_EQ(parse_device_ancestry(fixture_bytes(QStringLiteral("layouts/lvm-span/ancestry.json"))), expected);
}

TEST(ParseDeviceAncestry, TellsAPartitionOfADiskByItsName)
{
    // Flat lists in lsblk's order (along each way down, the disk first) but
    // for the one that shows the order tells nothing.
    const struct {
        const char *name;
        QByteArray json;
        QStringList partitions;
    } cases[] = {
        {"digits after the disk",
         R"({"blockdevices": [{"path": "/dev/sda", "type": "disk"}, {"path": "/dev/sda12", "type": "part"}]})",
         {"/dev/sda12"}},
        {"p and digits after the disk",
         R"({"blockdevices": [{"path": "/dev/nvme0n1", "type": "disk"}, {"path": "/dev/nvme0n1p2", "type": "part"}]})",
         {"/dev/nvme0n1p2"}},
        {"the partition above its disk, as under --tree",
         R"({"blockdevices": [{"path": "/dev/vda2", "type": "part"}, {"path": "/dev/vda", "type": "disk"}]})",
         {"/dev/vda2"}},
        // The disk's name must be followed by a number alone.
        {"another disk's name",
         R"({"blockdevices": [{"path": "/dev/sda", "type": "disk"}, {"path": "/dev/sdab1", "type": "part"},
             {"path": "/dev/sdb1", "type": "part"}, {"path": "/dev/sdap", "type": "part"}]})",
         {}},
        {"a loop device's partition",
         R"({"blockdevices": [{"path": "/dev/loop0", "type": "loop"}, {"path": "/dev/loop0p1", "type": "part"}]})",
         {}},
        {"the partition only, without its disk", R"({"blockdevices": [{"path": "/dev/sdc1", "type": "part"}]})", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parse_device_ancestry(c.json).partitions, c.partitions);
    }
}

TEST(ParseDeviceAncestry, CountsEachDiskOnceAndSkipsArrayPartitions)
{
    // A partition of an md array is no partition of a disk; two members on one
    // disk name that disk once. Missing and null columns read as empty.
    const QByteArray array_partition = R"({"blockdevices": [
        {"path": "/dev/sda", "type": "disk", "tran": "sata"},
        {"path": "/dev/sda2", "type": "part"},
        {"path": "/dev/sda", "type": "disk", "tran": "sata"},
        {"path": "/dev/sda3", "type": "part"},
        {"path": "/dev/md0", "type": "raid1", "subsystems": null},
        {"path": "/dev/md0p1", "type": "part", "tran": null}]})";
    EXPECT_EQ(parse_device_ancestry(array_partition),
              (DeviceAncestry{{"/dev/sda2", "/dev/sda3"}, {{"/dev/sda", "sata"}}}));
    EXPECT_EQ(parse_device_ancestry(QByteArray()), DeviceAncestry{});
    EXPECT_EQ(parse_device_ancestry(R"({"blockdevices": [{"path": "/dev/loop0", "type": "loop"}]})"), DeviceAncestry{});
}

TEST(TransportFromSubsystems, NamesWhatTheChainShows)
{
    const struct {
        const char *subsystems;
        const char *transport;
    } cases[] = {
        {"block:mmc:mmc_host:pci", "mmc"},
        {"block:virtio:pci", "virtio"},
        {"block:nvme:pci", "nvme"},
        {"block:scsi:usb:pci", "usb"},
        // A card reader on USB is as removable as the stick it is.
        {"block:mmc:mmc_host:usb:pci", "usb"},
        {"block:scsi:pci", "?"},
        {"block", "?"},
        {"", "?"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(transport_from_subsystems(QString::fromLatin1(c.subsystems)), QString::fromLatin1(c.transport))
            << c.subsystems;
}

TEST(StackTransport, AnyRemovableDiskDecidesThenAnyUnknownThenTheFirst)
{
    const struct {
        QList<PhysicalDisk> disks;
        const char *transport;
    } cases[] = {
        {{}, "?"},
        {{{"/dev/sda", "sata"}}, "sata"},
        {{{"/dev/sda", "sata"}, {"/dev/sdb", "usb"}}, "usb"},
        {{{"/dev/sdb", "usb"}, {"/dev/sda", "sata"}}, "usb"},
        {{{"/dev/mmcblk0", "mmc"}, {"/dev/sdb", "usb"}}, "usb"},
        {{{"/dev/nvme0n1", "nvme"}, {"/dev/mmcblk0", "mmc"}}, "mmc"},
        {{{"/dev/sda", "?"}, {"/dev/mmcblk0", "mmc"}}, "mmc"},
        {{{"/dev/sda", "sata"}, {"/dev/sdc", "?"}}, "?"},
        {{{"/dev/sda", "sata"}, {"/dev/sdb", "sata"}}, "sata"},
        {{{"/dev/nvme0n1", "nvme"}, {"/dev/sda", "sata"}}, "nvme"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.disks));
        EXPECT_EQ(stack_transport(DeviceAncestry{{}, c.disks}), QString::fromLatin1(c.transport));
    }
}

TEST(DeviceWithPartitions, NamesWhatAMappedDeviceLiesOn)
{
    const DeviceAncestry whole_disk_pv{{}, {{"/dev/sdc", "usb"}}};
    EXPECT_EQ(device_with_partitions(QStringLiteral("/dev/mapper/data"), whole_disk_pv),
              QStringLiteral("/dev/mapper/data on /dev/sdc"));
    EXPECT_EQ(device_with_partitions(QStringLiteral("/dev/sdc"), whole_disk_pv), QStringLiteral("/dev/sdc"));
    EXPECT_EQ(device_with_partitions(QStringLiteral("?"), DeviceAncestry{}), QStringLiteral("?"));
}

// One machine layout per folder of tests/fixtures/layouts; its lsblk and
// findmnt answer from the folder's files.
struct LayoutCase {
    const char *layout;
    const char *device;
    QStringList partitions;
    QList<PhysicalDisk> disks;
    const char *transport;
    QList<PartitionCandidate> vfat;
    const char *shown;
};

void PrintTo(const LayoutCase &c, std::ostream *os)
{
    *os << c.layout;
}

class Layouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layouts, ProbesSeeThroughTheStackToThePhysicalDisks)
{
    const LayoutCase &c = GetParam();
    ScenarioMachine m;
    const QString device = answer_layout(m, QString::fromLatin1(c.layout));
    m.use();

    EXPECT_EQ(probe_device_of(QStringLiteral("/")), QString::fromLatin1(c.device));
    const DeviceAncestry ancestry = probe_device_ancestry(device);
    EXPECT_EQ(ancestry.partitions, c.partitions);
    EXPECT_EQ(ancestry.disks, c.disks);
    EXPECT_EQ(probe_device_transport(device), QString::fromLatin1(c.transport));
    EXPECT_EQ(probe_vfat_partitions_on_disk_of(device), c.vfat);
    EXPECT_EQ(device_with_partitions(device, ancestry), QString::fromLatin1(c.shown));

    // The ancestry once per probe, then each disk listed once, in its order.
    const QStringList ancestry_call = QStringList{"lsblk"} + ANCESTRY + QStringList{device};
    QList<QStringList> expected{QStringList{"findmnt"} + SOURCE + QStringList{"/"}, ancestry_call, ancestry_call,
                                ancestry_call};
    for (const PhysicalDisk &disk : c.disks)
        expected.append(QStringList{"lsblk"} + LISTING + QStringList{disk.path});
    EXPECT_EQ(m.calls(), expected);
}

const QList<PartitionCandidate> USB_ESP{{"/dev/sdb1", "5E6F-7A8B"}};
const QList<PhysicalDisk> USB_DISK{{"/dev/sdb", "usb"}};

INSTANTIATE_TEST_SUITE_P(
    HandWrittenOrCaptured, Layouts,
    ::testing::Values(LayoutCase{"plain-sata",
                                 "/dev/sdf2",
                                 {"/dev/sdf2"},
                                 {{"/dev/sdf", "sata"}},
                                 "sata",
                                 {{"/dev/sdf1", "1A2B-3C4D"}},
                                 "/dev/sdf2"},
                      LayoutCase{"plain-nvme",
                                 "/dev/nvme0n1p2",
                                 {"/dev/nvme0n1p2"},
                                 {{"/dev/nvme0n1", "nvme"}},
                                 "nvme",
                                 {{"/dev/nvme0n1p1", "480E-4660"}},
                                 "/dev/nvme0n1p2"},
                      LayoutCase{"usb", "/dev/sdb2", {"/dev/sdb2"}, USB_DISK, "usb", USB_ESP, "/dev/sdb2"},
                      LayoutCase{"btrfs",
                                 "/dev/sda2",
                                 {"/dev/sda2"},
                                 {{"/dev/sda", "sata"}},
                                 "sata",
                                 {{"/dev/sda1", "2C3D-4E5F"}},
                                 "/dev/sda2"},
                      LayoutCase{"btrfs-usb", "/dev/sdb2", {"/dev/sdb2"}, USB_DISK, "usb", USB_ESP, "/dev/sdb2"},
                      LayoutCase{"lvm",
                                 "/dev/mapper/vgcap-root",
                                 {"/dev/sda2"},
                                 {{"/dev/sda", "sata"}},
                                 "sata",
                                 {{"/dev/sda1", "4865-80B1"}},
                                 "/dev/mapper/vgcap-root on /dev/sda2"},
                      LayoutCase{"luks",
                                 "/dev/mapper/capcrypt",
                                 {"/dev/sdb2"},
                                 {{"/dev/sdb", "sata"}},
                                 "sata",
                                 {{"/dev/sdb1", "48D4-D66A"}},
                                 "/dev/mapper/capcrypt on /dev/sdb2"},
                      LayoutCase{"lvm-on-luks-usb",
                                 "/dev/mapper/vgmint-root",
                                 {"/dev/sdb3"},
                                 USB_DISK,
                                 "usb",
                                 {{"/dev/sdb1", "6A7B-8C9D"}},
                                 "/dev/mapper/vgmint-root on /dev/sdb3"},
                      // Neither member disk carries a FAT partition.
                      LayoutCase{"md-raid1",
                                 "/dev/md0",
                                 {"/dev/sdc1", "/dev/sdd1"},
                                 {{"/dev/sdc", "sata"}, {"/dev/sdd", "sata"}},
                                 "sata",
                                 {},
                                 "/dev/md0 on /dev/sdc1, /dev/sdd1"},
                      LayoutCase{"lvm-span",
                                 "/dev/mapper/vgspan-root",
                                 {"/dev/sde1", "/dev/sdg1"},
                                 {{"/dev/sde", "sata"}, {"/dev/sdg", "usb"}},
                                 "usb",
                                 {},
                                 "/dev/mapper/vgspan-root on /dev/sde1, /dev/sdg1"},
                      LayoutCase{"mmc-238",
                                 "/dev/mmcblk0p2",
                                 {"/dev/mmcblk0p2"},
                                 {{"/dev/mmcblk0", "mmc"}},
                                 "mmc",
                                 {{"/dev/mmcblk0p1", "466A-E50A"}},
                                 "/dev/mmcblk0p2"},
                      LayoutCase{"mmc-239",
                                 "/dev/mmcblk0p2",
                                 {"/dev/mmcblk0p2"},
                                 {{"/dev/mmcblk0", "mmc"}},
                                 "mmc",
                                 {{"/dev/mmcblk0p1", "2C1D-6E5F"}},
                                 "/dev/mmcblk0p2"},
                      LayoutCase{"virtio-238",
                                 "/dev/vda2",
                                 {"/dev/vda2"},
                                 {{"/dev/vda", "virtio"}},
                                 "virtio",
                                 {{"/dev/vda1", "4610-FBC3"}},
                                 "/dev/vda2"},
                      LayoutCase{"virtio-239",
                                 "/dev/vda2",
                                 {"/dev/vda2"},
                                 {{"/dev/vda", "virtio"}},
                                 "virtio",
                                 {{"/dev/vda1", "7D3E-0A1B"}},
                                 "/dev/vda2"}),
    [](const ::testing::TestParamInfo<LayoutCase> &param_info) {
        std::string name = param_info.param.layout;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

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

TEST_F(DiskProbes, DeviceOfAsksFindmntForTheSourceWithoutItsRootAndTakesTheMountOnTop)
{
    m.answer(QStringLiteral("findmnt"), SOURCE + QStringList{"/"}, "/dev/sdf2\n");
    // A systemd automount stacks the real mount on an autofs one.
    m.answer(QStringLiteral("findmnt"), SOURCE + QStringList{"/boot/efi"}, "systemd-1\n/dev/nvme0n1p1\n");
    // A findmnt that prints the subvolume all the same, as without --nofsroot.
    m.answer(QStringLiteral("findmnt"), SOURCE + QStringList{"/home"},
             fixture_bytes(QStringLiteral("layouts/btrfs/source.txt")));
    m.use();
    EXPECT_EQ(probe_device_of(QStringLiteral("/")), QStringLiteral("/dev/sdf2"));
    EXPECT_EQ(probe_device_of(QStringLiteral("/boot/efi")), QStringLiteral("/dev/nvme0n1p1"));
    EXPECT_EQ(probe_device_of(QStringLiteral("/home")), QStringLiteral("/dev/sda2"));
    EXPECT_EQ(probe_device_of(QStringLiteral("/mnt/none")), QStringLiteral("?"));
    EXPECT_EQ(m.calls_of(QStringLiteral("findmnt")),
              (QList<QStringList>{{"findmnt", "-n", "-v", "-o", "SOURCE", "/"},
                                  {"findmnt", "-n", "-v", "-o", "SOURCE", "/boot/efi"},
                                  {"findmnt", "-n", "-v", "-o", "SOURCE", "/home"},
                                  {"findmnt", "-n", "-v", "-o", "SOURCE", "/mnt/none"}}));
}

TEST_F(DiskProbes, AnUnknownDeviceIsNotAskedAbout)
{
    m.stub(QStringLiteral("lsblk"), fixture_bytes(QStringLiteral("layouts/usb/ancestry.json")));
    m.use();
    EXPECT_EQ(probe_device_transport(QStringLiteral("?")), QStringLiteral("?"));
    EXPECT_TRUE(probe_vfat_partitions_on_disk_of(QStringLiteral("?")).isEmpty());
    EXPECT_TRUE(m.calls().isEmpty());
}

TEST_F(DiskProbes, AWholeDiskIsItsOwnDisk)
{
    m.answer(
        QStringLiteral("lsblk"), ANCESTRY + QStringList{"/dev/sdc"},
        R"({"blockdevices": [{"path": "/dev/sdc", "type": "disk", "tran": "usb", "subsystems": "block:scsi:usb:pci"}]})");
    m.answer(QStringLiteral("lsblk"), LISTING + QStringList{"/dev/sdc"},
             R"({"blockdevices": [{"path": "/dev/sdc", "type": "disk", "fstype": "vfat", "uuid": "9A9A-0B0B"}]})");
    m.use();
    EXPECT_EQ(probe_device_transport(QStringLiteral("/dev/sdc")), QStringLiteral("usb"));
    // A file system on the whole disk is no partition to switch /boot/efi to.
    EXPECT_TRUE(probe_vfat_partitions_on_disk_of(QStringLiteral("/dev/sdc")).isEmpty());
    EXPECT_EQ(m.calls().last(), QStringList{"lsblk"} + LISTING + QStringList{"/dev/sdc"});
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

TEST_F(DiskProbes, MissingUnstartableOrRefusingLsblkGivesTheFallbacks)
{
    m.use();
    EXPECT_EQ(probe_device_transport(QStringLiteral("/dev/sda1")), QStringLiteral("?"));
    EXPECT_TRUE(probe_vfat_partitions_on_disk_of(QStringLiteral("/dev/sda1")).isEmpty());
    unstartable(QStringLiteral("lsblk"));
    EXPECT_EQ(probe_device_transport(QStringLiteral("/dev/sda1")), QStringLiteral("?"));
    EXPECT_TRUE(probe_vfat_partitions_on_disk_of(QStringLiteral("/dev/sda1")).isEmpty());
    // What lsblk says of a source it cannot read, such as the old "/dev/sdb2[/@]".
    m.stub(QStringLiteral("lsblk"), {}, "lsblk: /dev/sdb2[/@]: not a block device\n", 32);
    EXPECT_EQ(probe_device_transport(QStringLiteral("/dev/sdb2[/@]")), QStringLiteral("?"));
    EXPECT_TRUE(probe_vfat_partitions_on_disk_of(QStringLiteral("/dev/sdb2[/@]")).isEmpty());
}

TEST_F(DiskProbes, UnstartableFindmntEndsTheCaller)
{
    unstartable(QStringLiteral("findmnt"));
    m.use();
    EXPECT_THROW(probe_device_of(QStringLiteral("/")), ToolStartError);
    EXPECT_THROW(probe_esp_mountpoint(QStringLiteral("/proc")), ToolStartError);
}

} // namespace
