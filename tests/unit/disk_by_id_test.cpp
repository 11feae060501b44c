#include <gtest/gtest.h>

#include <unistd.h>

#include <QDir>
#include <QFile>

#include "probe/disk_by_id.h"
#include "support/scenario_machine.h"

namespace {

// A machine with a USB card reader's ESP (sdb1, the by-id name its udev gave
// it (tests/fixtures/debconf/README), "-part1" as udev adds for
// a partition) and an internal SATA one (sda1).
struct ByIdMachine : ::testing::Test {
    ScenarioMachine m;
    QString root;

    void SetUp() override
    {
        root = m.machine(1000).root;
        for (const char *node : {"/dev/sda1", "/dev/sdb1"})
            m.write_file(QString::fromLatin1(node), {});
        m.make_dir(DISK_BY_ID_DIR);
        link("usb-Generic-_SD_MMC_20120501030900000-0:0-part1", "../../sdb1");
        link("ata-MB1000GDUNU_17LDK2VMF1EA-part1", "../../sda1");
    }

    void link(const char *name, const char *target)
    {
        // The target as written, relative as udev writes it.
        const QByteArray at =
            QFile::encodeName(m.root_path(DISK_BY_ID_DIR + QLatin1Char('/') + QString::fromUtf8(name)));
        ASSERT_EQ(::symlink(target, at.constData()), 0) << name;
    }
};

TEST_F(ByIdMachine, FollowsLinksUnderTheRoot)
{
    link("nvme-eui.00000000000000006479a71d90513837-part1", "../../nvme0n1p1");
    link("loop-a", "loop-b");
    link("loop-b", "loop-a");
    link("absolute", "/dev/sdb1");
    link("two-hops", "usb-Generic-_SD_MMC_20120501030900000-0:0-part1");
    struct Case {
        const char *path;
        std::optional<QString> node;
    };
    const Case cases[] = {
        {"/dev/disk/by-id/usb-Generic-_SD_MMC_20120501030900000-0:0-part1", QStringLiteral("/dev/sdb1")},
        {"/dev/disk/by-id/ata-MB1000GDUNU_17LDK2VMF1EA-part1", QStringLiteral("/dev/sda1")},
        {"/dev/disk/by-id/absolute", QStringLiteral("/dev/sdb1")},
        {"/dev/disk/by-id/two-hops", QStringLiteral("/dev/sdb1")},
        {"/dev/sda1", QStringLiteral("/dev/sda1")},
        // A disk that is not attached: its link leads nowhere.
        {"/dev/disk/by-id/nvme-eui.00000000000000006479a71d90513837-part1", std::nullopt},
        {"/dev/disk/by-id/ata-gone-part1", std::nullopt},
        {"/dev/disk/by-id/loop-a", std::nullopt},
        {"relative/path", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(resolve_device_path(root, QString::fromUtf8(c.path)), c.node);
    }
}

TEST(ByIdName, OnlyCharactersUdevNamesAreMadeOfPass)
{
    for (const char *good : {"usb-Generic-_SD_MMC_20120501030900000-0:0-part1", "ata-MB1000GDUNU_17LDK2VMF1EA-part1",
                             "nvme-eui.00000000000000006479a71d90513837-part1", "wwn-0x5000c500a1b2c3d4+x@y=z"})
        EXPECT_TRUE(is_safe_by_id_name(QString::fromLatin1(good))) << good;
    for (const char *bad : {"", ".", "..", "usb-A,B-part1", "usb-A B", "usb-$(reboot)", "usb-A'B", "usb-A\"B",
                            "usb-A\\x20B", "usb-A;B", "usb-A|B", "usb-A\nB", "usb-A%B", "usb-A/B", "usb-A*B"})
        EXPECT_FALSE(is_safe_by_id_name(QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(is_safe_by_id_name(QStringLiteral("usb-\u00e9")));
}

TEST_F(ByIdMachine, NamesADeviceByItsFirstSafeName)
{
    // Sorted before the safe name of the same partition, and skipped.
    link("usb-Evil$(reboot)-part1", "../../sdb1");
    link("usb-A,B-part1", "../../sdb1");
    EXPECT_EQ(by_id_path_of(root, QStringLiteral("/dev/sdb1")),
              QStringLiteral("/dev/disk/by-id/usb-Generic-_SD_MMC_20120501030900000-0:0-part1"));
    EXPECT_EQ(by_id_path_of(root, QStringLiteral("/dev/sda1")),
              QStringLiteral("/dev/disk/by-id/ata-MB1000GDUNU_17LDK2VMF1EA-part1"));
    EXPECT_EQ(by_id_path_of(root, QStringLiteral("/dev/sdc1")), std::nullopt);
    QDir(m.root_path(DISK_BY_ID_DIR)).removeRecursively();
    EXPECT_EQ(by_id_path_of(root, QStringLiteral("/dev/sdb1")), std::nullopt);
}

} // namespace
