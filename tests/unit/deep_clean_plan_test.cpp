#include <gtest/gtest.h>

#include "actions/deep_clean_plan.h"
#include "actions/grub_scripts_survey.h"

namespace {

const QString TAIL = QStringLiteral(
    "\nEverything moved is kept in /var/backups/ostrel/ -- nothing is deleted. After the clean, GRUB is reinstalled "
    "and the menu rebuilt, so you should reboot and verify before doing anything else.\n\nWARNING: if this fails "
    "partway (e.g. power loss mid-run), the system may not boot until repaired from a live USB. Do not run this on "
    "battery power.");

TEST(DeepCleanSequence, QuarantinesEachForeignScriptByFullPathBetweenBackupFolderAndRebuild)
{
    const CommandSequence steps =
        deep_clean_sequence({QStringLiteral("/etc/grub.d/06_bootrepair"), QStringLiteral("/etc/grub.d/-f x")},
                            QStringLiteral("/boot/efi"));
    const CommandSequence expected{
        {"Create backup folder", {"mkdir", "-p", "/var/backups/ostrel"}},
        {"Quarantine 06_bootrepair", {"mv", "/etc/grub.d/06_bootrepair", "/var/backups/ostrel/"}},
        {"Quarantine -f x", {"mv", "/etc/grub.d/-f x", "/var/backups/ostrel/"}},
        {"Remove any previous /boot/grub backup", {"rm", "-rf", "/var/backups/ostrel/boot-grub-old"}},
        {"Set aside the old /boot/grub", {"mv", "/boot/grub", "/var/backups/ostrel/boot-grub-old"}},
        {"Reinstall GRUB (recreates /boot/grub)", {"grub-install", "--efi-directory=/boot/efi", "--bootloader-id=ubuntu"}},
        {"Regenerate the boot menu", {"update-grub"}},
    };
    ASSERT_EQ(steps.size(), expected.size());
    for (qsizetype i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].description, expected[i].description);
        EXPECT_EQ(steps[i].argv, expected[i].argv);
    }
}

TEST(DeepCleanSequence, WithoutForeignScriptsHasFiveSteps)
{
    const CommandSequence steps = deep_clean_sequence({}, QStringLiteral("/boot/efi"));
    ASSERT_EQ(steps.size(), 5);
    for (const CommandStep &step : steps)
        EXPECT_FALSE(step.description.startsWith(QStringLiteral("Quarantine")));
}

TEST(DeepCleanExplanation, Cases)
{
    const struct {
        QStringList foreign;
        QStringList modified;
        QString middle;
    } cases[] = {
        {{}, {}, "No foreign scripts found in /etc/grub.d -- only the /boot/grub rebuild will be performed.\n"},
        {{"/etc/grub.d/06_bootrepair", "/etc/grub.d/25_custom_x"},
         {},
         "Foreign scripts found in /etc/grub.d (not owned by any package -- typically Boot-Repair leftovers):\n"
         "    06_bootrepair\n    25_custom_x\n"},
        {{},
         {"/etc/grub.d/40_custom", "/etc/grub.d/41_custom"},
         "No foreign scripts found in /etc/grub.d -- only the /boot/grub rebuild will be performed.\n"
         "\nNOTE: these stock files contain custom menu entries and will NOT be touched -- review them manually if "
         "the mess persists:\n    /etc/grub.d/40_custom\n    /etc/grub.d/41_custom\n"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(deep_clean_explanation(c.foreign, c.modified),
                  QStringLiteral("FACTORY RESET of GRUB for the currently booted system.\n\n") + c.middle + TAIL);
    }
}

TEST(DpkgSearchArgument, EscapesOnlyWhatDpkgReadsAsPattern)
{
    EXPECT_EQ(dpkg_search_argument(QStringLiteral("/etc/grub.d/10_linux")), QStringLiteral("/etc/grub.d/10_linux"));
    EXPECT_EQ(dpkg_search_argument(QStringLiteral("/etc/grub.d/1*")), QStringLiteral("/etc/grub.d/1\\*"));
    EXPECT_EQ(dpkg_search_argument(QStringLiteral("/etc/grub.d/[a]?\\b]")),
              QStringLiteral("/etc/grub.d/\\[a]\\?\\\\b]"));
    EXPECT_EQ(dpkg_search_argument(QStringLiteral("/etc/grub.d/$(x) 'y'")), QStringLiteral("/etc/grub.d/$(x) 'y'"));
}

} // namespace
