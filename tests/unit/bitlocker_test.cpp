#include <gtest/gtest.h>

#include <QFile>

#include "guards/bitlocker_warning.h"
#include "probe/bitlocker.h"
#include "support/fixture_file.h"
#include "support/lsblk_listing.h"
#include "support/scenario_machine.h"

namespace {

const QString SUSPEND = QStringLiteral("\"Suspend protection\" in Windows' BitLocker settings");

QList<BlockDevice> devices_of(const char *listing)
{
    return parse_lsblk_json(lsblk_f_as_json(tool_output_fixture(QString::fromLatin1(listing))));
}

// Captured machines: Windows encrypted with BitLocker, and Windows on plain NTFS.
TEST(BitLockerPartitions, ComeFromLsblksFstype)
{
    const struct {
        const char *listing;
        QStringList partitions;
    } cases[] = {
        {"bitlocker/bitlocker_nvme_asus.txt", {"/dev/nvme0n1p3"}},
        {"bitlocker/plain_ntfs_nvme.txt", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.listing);
        const QList<BlockDevice> devices = devices_of(c.listing);
        ASSERT_GT(devices.size(), 5);
        EXPECT_EQ(bitlocker_partitions(devices), c.partitions);
    }
    // The listing's own columns, as lsblk -J gives them.
    const QList<BlockDevice> asus = devices_of("bitlocker/bitlocker_nvme_asus.txt");
    EXPECT_EQ(asus.at(16).path, QStringLiteral("/dev/nvme0n1p9"));
    EXPECT_EQ(asus.at(16).fstype, QStringLiteral("crypto_LUKS"));
    EXPECT_EQ(asus.at(17).path, QStringLiteral("/dev/mapper/root"));
    EXPECT_EQ(asus.at(17).disk, QStringLiteral("/dev/nvme0n1"));
}

TEST(BitLockerWarning, SaysWhatWasFoundAndUnknownIsNotAbsent)
{
    const struct {
        BitLockerScan scan;
        QString text;
    } cases[] = {
        {BitLockerScan::found({}), QString()},
        {BitLockerScan::found({"/dev/nvme0n1p3"}),
         "BitLocker: /dev/nvme0n1p3 is encrypted with BitLocker. This change to how the machine starts can make "
         "Windows ask for its BitLocker recovery key at the next start, and without the key Windows and its files "
         "stay locked. Before you go on, have the recovery key at hand and suspend BitLocker in Windows (" +
             SUSPEND + "). Ostrel changes no Secure Boot or TPM setting."},
        {BitLockerScan::found({"/dev/nvme0n1p3", "/dev/sda2", "/dev/sdb1"}),
         "BitLocker: /dev/nvme0n1p3, /dev/sda2 and /dev/sdb1 are encrypted with BitLocker. This change to how the "
         "machine starts can make Windows ask for its BitLocker recovery key at the next start, and without the key "
         "Windows and its files stay locked. Before you go on, have the recovery key at hand and suspend BitLocker in "
         "Windows (" +
             SUSPEND + "). Ostrel changes no Secure Boot or TPM setting."},
        {BitLockerScan::unknown("lsblk is not installed"),
         "BitLocker: whether a partition of this machine is encrypted with BitLocker could not be checked (lsblk is "
         "not installed). If Windows uses BitLocker, this change to how the machine starts can make it ask for its "
         "recovery key at the next start: have the key at hand and suspend BitLocker in Windows first (" +
             SUSPEND + ")."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(bitlocker_warning(c.scan), c.text);
}

// lsblk as the buttons ask it: every way it can fail leaves the answer unknown.
TEST(BitLockerProbe, AnUnreadLsblkIsUnknown)
{
    const QString columns = QStringLiteral("lsblk -J -b -o PATH,PKNAME,TYPE,TRAN,FSTYPE,UUID,PARTUUID,PARTTYPE,FSAVAIL,"
                                           "MOUNTPOINT");
    const struct {
        const char *name;
        std::function<void(ScenarioMachine &)> lsblk;
        BitLockerScan scan;
    } cases[] = {
        {"bitlocker",
         [](ScenarioMachine &m) {
             answer_block_devices(m, lsblk_f_as_json(tool_output_fixture("bitlocker/bitlocker_nvme_asus.txt")));
         },
         BitLockerScan::found({"/dev/nvme0n1p3"})},
        {"plain_ntfs",
         [](ScenarioMachine &m) {
             answer_block_devices(m, lsblk_f_as_json(tool_output_fixture("bitlocker/plain_ntfs_nvme.txt")));
         },
         BitLockerScan::found({})},
        {"missing", [](ScenarioMachine &) {}, BitLockerScan::unknown("lsblk is not installed")},
        {"failing",
         [](ScenarioMachine &m) { m.stub(QStringLiteral("lsblk"), {}, "lsblk: cannot open /sys/dev/block\n", 32); },
         BitLockerScan::unknown(columns + " exited with status 32, saying: lsblk: cannot open /sys/dev/block")},
        {"silent", [](ScenarioMachine &m) { m.stub(QStringLiteral("lsblk")); },
         BitLockerScan::unknown("lsblk listed no block device")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScenarioMachine m;
        c.lsblk(m);
        m.use();
        const BitLockerScan scan = probe_bitlocker();
        EXPECT_EQ(scan.partitions, c.scan.partitions);
        EXPECT_EQ(scan.unread, c.scan.unread);
    }
}

} // namespace
