#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "actions/deep_clean_plan.h"
#include "actions/internal_repair_plan.h"
#include "guards/ubuntu_id_guard.h"
#include "probe/emmc.h"

namespace {

TEST(UbuntuIdGuard, ButtonSevenRefusesNamingItselfTheSystemAndButtonsFiveAndFour)
{
    const QString usb_root = QStringLiteral("/dev/mapper/vgmint-root on /dev/sdb3");
    const QString card_root = QStringLiteral("/dev/mmcblk0p2");
    const struct {
        QString (*refusal)(const ShownDevice &);
        ShownDevice root;
        QString text;
    } cases[] = {
        {deep_clean_refusal,
         {usb_root, "usb"},
         "You appear to be booted from a USB drive (/dev/mapper/vgmint-root on /dev/sdb3, usb).\n\n"
         "\"7. Deep clean GRUB (undo Boot-Repair mess)\" runs grub-install with the id 'ubuntu', which belongs to the "
         "INTERNAL Mint. From this system it would replace the internal Mint's firmware entry with one that starts "
         "this drive's GRUB and, where the internal drive's ESP is mounted here, overwrite the internal Mint's boot "
         "loader as well: the internal drive would no longer boot without this drive.\n\n"
         "Boot into the internal Mint first, then run this action.\n\n"
         "To make the system you are running boot on its own, use button 5 instead.\n\n"
         "To repair the internal Mint from here, press button 4: it repairs it through a chroot.\n\n"
         "Nothing was changed."},
        {deep_clean_refusal,
         {card_root, "mmc"},
         "You appear to be booted from a memory card (/dev/mmcblk0p2, mmc).\n\n"
         "\"7. Deep clean GRUB (undo Boot-Repair mess)\" runs grub-install with the id 'ubuntu', which belongs to the "
         "INTERNAL Mint. From this system it would replace the internal Mint's firmware entry with one that starts "
         "this card's GRUB and, where the internal drive's ESP is mounted here, overwrite the internal Mint's boot "
         "loader as well: the internal drive would no longer boot without this card.\n\n"
         "Boot into the internal Mint first, then run this action.\n\n"
         "To make the system you are running boot on its own, use button 5 instead.\n\n"
         "To repair the internal Mint from here, press button 4: it repairs it through a chroot.\n\n"
         "Nothing was changed."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.root.name.toStdString());
        EXPECT_TRUE(refuses_ubuntu_id_install(c.root.transport, false));
        EXPECT_EQ(c.refusal(c.root), c.text);
    }
}

TEST(UbuntuIdGuard, OnlySolderedEmmcGetsPastTheCardRule)
{
    const struct {
        const char *transport;
        bool soldered_emmc;
        bool refused;
    } cases[] = {
        {"usb", false, true},   {"mmc", false, true},     {"mmc", true, false}, {"sata", false, false},
        {"nvme", false, false}, {"virtio", false, false}, {"?", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.transport) + (c.soldered_emmc ? " soldered" : ""));
        EXPECT_EQ(refuses_ubuntu_id_install(QString::fromLatin1(c.transport), c.soldered_emmc), c.refused);
    }
    // Button 8 keeps refusing every "mmc" system: its own refusal points eMMC to button 4.
    EXPECT_TRUE(refuses_post_upgrade(QStringLiteral("mmc")));
}

TEST(UbuntuIdGuard, TheCardsOwnTypeTellsSolderedEmmcFromACard)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const auto write_type = [&](const char *disk, const QByteArray &type) {
        const QString dir =
            root.path() + QStringLiteral("/sys/block/") + QString::fromLatin1(disk) + QStringLiteral("/device");
        ASSERT_TRUE(QDir().mkpath(dir));
        QFile file(dir + QStringLiteral("/type"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(type);
    };
    write_type("mmcblk0", "MMC\n");
    write_type("mmcblk1", "SD\n");
    write_type("mmcblk2", "SDIO\n");
    EXPECT_TRUE(is_soldered_emmc(root.path(), QStringLiteral("/dev/mmcblk0")));
    EXPECT_FALSE(is_soldered_emmc(root.path(), QStringLiteral("/dev/mmcblk1")));
    EXPECT_FALSE(is_soldered_emmc(root.path(), QStringLiteral("/dev/mmcblk2")));
    EXPECT_FALSE(is_soldered_emmc(root.path(), QStringLiteral("/dev/mmcblk3"))); // unreadable: not shown to be eMMC
}

TEST(UbuntuIdGuard, ADevicePathHoldingAPercentSignIsShownAsItIs)
{
    EXPECT_TRUE(deep_clean_refusal({QStringLiteral("/dev/disk/by-label/a%1b"), "usb"})
                    .startsWith(QStringLiteral("You appear to be booted from a USB drive (/dev/disk/by-label/a%1b, "
                                               "usb).\n\n\"7. Deep clean GRUB (undo Boot-Repair mess)\" runs")));
}

TEST(UbuntuIdGuard, ReinstallConfirmationShowsWhatWasDetectedUnknownTransportsIncluded)
{
    EXPECT_EQ(reinstall_internal_explanation(QStringLiteral("/boot/efi"), {QStringLiteral("/dev/sdc2"), "?"},
                                             {QStringLiteral("/dev/sdc1"), "?"}),
              QStringLiteral("Run this while booted into your INTERNAL Mint.\n\n"
                             "Detected:\n"
                             "    Running system:  /dev/sdc2  (?)\n"
                             "    ESP:             /dev/sdc1  (?)\n\n"
                             "It reinstalls GRUB's EFI binary to the ESP at /boot/efi and refreshes the NVRAM "
                             "'ubuntu' entry so the internal drive boots on its own again. Then the menu is "
                             "rebuilt."));
}

} // namespace
