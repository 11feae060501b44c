#include <gtest/gtest.h>

#include <QFile>

#include "probe/internal_systems.h"
#include "support/fixture_file.h"
#include "support/qt_printers.h"

namespace {

// A capture of tests/fixtures/rescue (or layouts): its listing and, for each
// device, what `lsblk -J -s` printed of it; a device without a file is one
// lsblk could not tell about.
struct Capture {
    QString folder;
    QString listing_file;

    QList<ListedDevice> listing() const
    {
        return parse_device_listing(tool_output_fixture(folder + QLatin1Char('/') + listing_file));
    }

    DeviceAncestry ancestry(const QString &dev) const
    {
        QString name = dev.mid(5);
        name.replace(QLatin1Char('/'), QLatin1Char('_'));
        const QString file = folder + QStringLiteral("/ancestry-") + name + QStringLiteral(".json");
        return QFile::exists(QStringLiteral(OSTREL_SOURCE_DIR "/tests/fixtures/") + file)
                   ? parse_device_ancestry(tool_output_fixture(file))
                   : DeviceAncestry{};
    }

    InternalSystemSurvey survey(const QList<PhysicalDisk> &running_disks) const
    {
        return survey_internal_systems(
            listing(), [this](const QString &dev) { return ancestry(dev); }, running_disks,
            [](const DeviceAncestry &) { return false; });
    }
};

const Capture UNLOCKED{QStringLiteral("rescue/unlocked"), QStringLiteral("listing.json")};
const Capture LOCKED{QStringLiteral("rescue/locked"), QStringLiteral("listing.json")};
// The USB system the captures ran in: its root on /dev/sdd2.
const QList<PhysicalDisk> USB_SYSTEM{{QStringLiteral("/dev/sdd"), QStringLiteral("usb")}};

QStringList devices_of(const InternalSystemSurvey &survey)
{
    QStringList devices;
    for (const InternalSystem &system : survey.systems)
        devices << system.device;
    return devices;
}

TEST(InternalSystems, EveryLinuxFileSystemOfTheInternalDrivesLargestFirst)
{
    const InternalSystemSurvey survey = UNLOCKED.survey(USB_SYSTEM);
    // The plain Mint, the btrfs one, the LV in the opened LUKS and the separate
    // /boot beside it; the running USB system's own root is not among them.
    EXPECT_EQ(devices_of(survey), (QStringList{"/dev/sda2", "/dev/sdc2", "/dev/mapper/vgmint-root", "/dev/sdb2"}));
    EXPECT_TRUE(survey.locked.isEmpty());
    EXPECT_TRUE(survey.unreadable.isEmpty());
    EXPECT_EQ(survey.outside_disks, (QStringList{"/dev/sdd"}));
    ASSERT_EQ(survey.systems.size(), 4);
    EXPECT_EQ(survey.systems[1],
              (InternalSystem{"/dev/sdc2", "btrfs", "mintbtrfs", 1'005'567'488, {"/dev/sdc2", "sata"}, {"/dev/sdc"}}));
    EXPECT_EQ(survey.systems[2].shown, (ShownDevice{"/dev/mapper/vgmint-root on /dev/sdb3", "sata"}));
}

TEST(InternalSystems, ALockedLuksPartitionIsNamedAndItsNeighboursStay)
{
    const InternalSystemSurvey survey = LOCKED.survey(USB_SYSTEM);
    EXPECT_EQ(survey.locked, (QStringList{"/dev/sdb3"}));
    EXPECT_EQ(devices_of(survey), (QStringList{"/dev/sda2", "/dev/sdc2", "/dev/sdb2"}));
}

TEST(InternalSystems, WhatTheRunningSystemOrARemovableDriveHoldsIsOutside)
{
    // A live session runs from no disk: only the transport keeps the USB drive out.
    EXPECT_EQ(devices_of(UNLOCKED.survey({})),
              (QStringList{"/dev/sda2", "/dev/sdc2", "/dev/mapper/vgmint-root", "/dev/sdb2"}));
    EXPECT_EQ(UNLOCKED.survey({}).outside_disks, (QStringList{"/dev/sdd"}));
    // Run from the internal drive sda, its own root is outside too.
    const QList<PhysicalDisk> on_sda{{QStringLiteral("/dev/sda"), QStringLiteral("sata")}};
    EXPECT_EQ(devices_of(UNLOCKED.survey(on_sda)), (QStringList{"/dev/sdc2", "/dev/mapper/vgmint-root", "/dev/sdb2"}));
    // A LUKS partition on a removable drive is not the internal Mint's.
    const InternalSystemSurvey on_sdb = LOCKED.survey({{QStringLiteral("/dev/sdb"), QStringLiteral("usb")}});
    EXPECT_TRUE(on_sdb.locked.isEmpty());
    EXPECT_EQ(devices_of(on_sdb), (QStringList{"/dev/sda2", "/dev/sdc2"}));
}

TEST(InternalSystems, ADeviceLsblkCouldNotPlaceIsUnknownNeverInternal)
{
    // The btrfs variant's disk, listed without sizes, with the ancestry of
    // its root only: the ESP is no Linux file system, the root is placed.
    const Capture btrfs{QStringLiteral("layouts/btrfs"), QStringLiteral("disk-sda.json")};
    InternalSystemSurvey survey = survey_internal_systems(
        btrfs.listing(),
        [](const QString &dev) {
            return dev == QLatin1String("/dev/sda2")
                       ? parse_device_ancestry(tool_output_fixture(QStringLiteral("layouts/btrfs/ancestry.json")))
                       : DeviceAncestry{};
        },
        {}, [](const DeviceAncestry &) { return false; });
    EXPECT_EQ(devices_of(survey), QStringList{"/dev/sda2"});
    EXPECT_EQ(survey.systems.first().fstype, QStringLiteral("btrfs"));

    survey = survey_internal_systems(
        btrfs.listing(), [](const QString &) { return DeviceAncestry{}; }, {},
        [](const DeviceAncestry &) { return false; });
    EXPECT_TRUE(survey.systems.isEmpty());
    EXPECT_EQ(survey.unreadable, QStringList{"/dev/sda2"});
}

TEST(InternalSystems, AnSdCardIsOutsideUnlessItIsSolderedEmmc)
{
    const Capture card{QStringLiteral("layouts/mmc-238"), QStringLiteral("disk-mmcblk0.json")};
    const auto ancestry = [](const QString &dev) {
        return dev == QLatin1String("/dev/mmcblk0p2")
                   ? parse_device_ancestry(tool_output_fixture(QStringLiteral("layouts/mmc-238/ancestry.json")))
                   : DeviceAncestry{};
    };
    for (const bool soldered : {false, true}) {
        SCOPED_TRACE(soldered);
        const InternalSystemSurvey survey =
            survey_internal_systems(card.listing(), ancestry, {},
                                    [soldered](const DeviceAncestry &) { return soldered; });
        EXPECT_EQ(devices_of(survey), soldered ? QStringList{"/dev/mmcblk0p2"} : QStringList{});
    }
}

} // namespace
