#include <gtest/gtest.h>

#include "actions/internal_repair_plan.h"
#include "actions/portable_install_plan.h"

namespace {

TEST(TransportJudgements, RemovableDisksAreRefusedByButtonEightAndExternalForButtonFive)
{
    const struct {
        const char *transport;
        bool button8_refuses;
        bool button5_internal;
    } cases[] = {
        {"sata", false, true}, {"nvme", false, true}, {"virtio", false, true}, {"sas", false, true},
        {"usb", true, false},  {"mmc", true, false},  {"?", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.transport);
        const QString transport = QString::fromLatin1(c.transport);
        EXPECT_EQ(refuses_post_upgrade(transport), c.button8_refuses);
        EXPECT_EQ(is_internal(transport), c.button5_internal);
    }
}

TEST(TransportJudgements, TheRefusalSaysWhatKindOfDiskItIs)
{
    const QString usb = post_upgrade_refusal(QStringLiteral("/dev/mapper/vgmint-root on /dev/sdb3"), "usb");
    EXPECT_EQ(usb, post_upgrade_usb_refusal(QStringLiteral("/dev/mapper/vgmint-root on /dev/sdb3")));
    EXPECT_TRUE(usb.startsWith(
        QStringLiteral("You appear to be booted from a USB drive (/dev/mapper/vgmint-root on /dev/sdb3).\n\n")));

    const QString card = post_upgrade_refusal(QStringLiteral("/dev/mmcblk0p2"), "mmc");
    EXPECT_EQ(card, QStringLiteral("You appear to be booted from a memory card (/dev/mmcblk0p2).\n\n"
                                   "Button 8 is meant to repair the INTERNAL drive's GRUB after an upgrade, and a card "
                                   "can be pulled out. Boot into the internal Mint first, then run this action.\n\n"
                                   "If this is the machine's built-in eMMC storage rather than a card, use button 4 "
                                   "instead: it makes the same repair without this check.\n\n"
                                   "To restore the card's portable loader, use button 5 instead.\n\n"
                                   "To repair the internal Mint from here, press button 4: it repairs it through a "
                                   "chroot."));
}

TEST(TransportJudgements, DetectedLinesNameTheStackedDeviceAndItsPartition)
{
    const QString root = QStringLiteral("/dev/mapper/vgmint-root on /dev/sdb3");
    EXPECT_TRUE(post_upgrade_explanation(root, "usb", "/dev/sdb1", "usb")
                    .contains(QStringLiteral("Detected:\n"
                                             "    Running system:  /dev/mapper/vgmint-root on /dev/sdb3  (usb)\n"
                                             "    ESP:             /dev/sdb1  (usb)\n\n")));
    EXPECT_TRUE(portable_install_explanation(root, "usb", "/dev/sdb1", "usb", std::nullopt)
                    .startsWith(QStringLiteral("Detected setup:\n"
                                               "    Running system:  /dev/mapper/vgmint-root on /dev/sdb3  (usb)\n"
                                               "    ESP partition:   /dev/sdb1  (usb)\n")));
    EXPECT_TRUE(wrong_system_message(QStringLiteral("/dev/md0 on /dev/sda2, /dev/sdb2"), "sata")
                    .startsWith(QStringLiteral(
                        "You are currently booted from an INTERNAL drive (/dev/md0 on /dev/sda2, /dev/sdb2, sata).")));
}

} // namespace
