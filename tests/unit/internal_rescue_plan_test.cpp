#include <gtest/gtest.h>

#include "actions/internal_rescue_plan.h"
#include "support/qt_printers.h"

namespace {

const QString R = QStringLiteral("/run/ostrel/internal");

InternalSystem system_on(const QString &device, const QString &fstype)
{
    return {device, fstype, {}, 0, {device, QStringLiteral("sata")}, {}};
}

QList<QStringList> plain_argvs(const CommandSequence &commands)
{
    QList<QStringList> argvs;
    for (const CommandStep &step : commands) {
        if (!step.script_in_details && !step.always_runs)
            argvs << step.argv;
    }
    return argvs;
}

// The commands the confirmation shows on their own lines, exactly; the
// scripts, shown under "Show Details…", are run in internal_rescue_scripts_test.
TEST(InternalRescuePlan, MountsChecksInstallsInsideAndAlwaysUnmounts)
{
    const struct {
        const char *what;
        InternalSystem system;
        QStringList mount_root;
    } cases[] = {
        {"ext4", system_on("/dev/sda2", "ext4"), {"mount", "/dev/sda2", R}},
        {"btrfs: Mint's root subvolume",
         system_on("/dev/nvme0n1p2", "btrfs"),
         {"mount", "-o", "subvol=@", "/dev/nvme0n1p2", R}},
        {"LVM on LUKS", system_on("/dev/mapper/vgmint-root", "ext4"), {"mount", "/dev/mapper/vgmint-root", R}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const CommandSequence commands = internal_rescue_sequence(c.system, {"/dev/sdb"}, R);
        const QList<QStringList> expected{
            {"mkdir", "-p", R},
            c.mount_root,
            {"mount", "--fstab", R + "/etc/fstab", "--target-prefix", R, "/boot/efi"},
            {"findmnt", "-R", "-o", "TARGET,SOURCE,FSTYPE", R},
            {"mount", "--bind", "--make-slave", "/dev", R + "/dev"},
            {"mount", "--bind", "--make-slave", "/proc", R + "/proc"},
            {"mount", "--bind", "--make-slave", "/sys", R + "/sys"},
            {"mount", "--bind", "--make-slave", "/sys/firmware/efi/efivars", R + "/sys/firmware/efi/efivars"},
            {"mount", "--bind", "--make-slave", "/run", R + "/run"},
            {"chroot", R, "grub-install", "--efi-directory=/boot/efi", "--bootloader-id=ubuntu"},
            {"chroot", R, "update-grub"},
        };
        EXPECT_EQ(plain_argvs(commands), expected);

        // Every step after the first waits for all before it, but for the last,
        // which runs whatever happened; only grub-install writes the boot path.
        ASSERT_EQ(commands.size(), 15);
        for (qsizetype i = 1; i + 1 < commands.size(); ++i)
            EXPECT_TRUE(commands[i].only_after_success) << commands[i].description.toStdString();
        EXPECT_TRUE(commands.last().always_runs);
        EXPECT_EQ(commands.last().argv.mid(3), (QStringList{"sh", R}));
        for (const CommandStep &step : commands)
            EXPECT_EQ(step.writes_boot_path, step.argv.value(2) == QLatin1String("grub-install"))
                << step.description.toStdString();
        // The ESP check gets the mount point, then the drives the ESP must not be on.
        EXPECT_EQ(commands[6].argv.mid(3), (QStringList{"sh", R, "/dev/sdb"}));
        EXPECT_TRUE(commands[6].script_in_details);
    }
}

TEST(InternalRescuePlan, ThePickerLineNamesWhatTheUserRecognises)
{
    InternalSystem lv{"/dev/mapper/vgmint-root",
                      "ext4",
                      "Mint %1",
                      53'687'091'200,
                      {"/dev/mapper/vgmint-root on /dev/nvme0n1p3", "nvme"},
                      {"/dev/nvme0n1"}};
    EXPECT_EQ(rescue_choice(lv),
              QStringLiteral("/dev/mapper/vgmint-root on /dev/nvme0n1p3 -- ext4, 50.0 GiB, label \"Mint %1\" (nvme)"));
    lv.label.clear();
    lv.size = 0;
    EXPECT_EQ(rescue_choice(lv), QStringLiteral("/dev/mapper/vgmint-root on /dev/nvme0n1p3 -- ext4 (nvme)"));
}

} // namespace
