#include <gtest/gtest.h>

#include "actions/grub_answers_step.h"
#include "actions/portable_install_plan.h"

namespace {

TEST(RemovableRoute, InternalRootRefusesInternalEspSwitchesUnknownNeverBlocks)
{
    struct Case {
        const char *root_tran;
        const char *esp_tran;
        RemovableRoute route;
    };
    const Case cases[] = {
        {"sata", "sata", RemovableRoute::WrongSystem},  {"nvme", "usb", RemovableRoute::WrongSystem},
        {"usb", "sata", RemovableRoute::EspSwitch},     {"usb", "nvme", RemovableRoute::EspSwitch},
        {"?", "sata", RemovableRoute::EspSwitch},       {"usb", "usb", RemovableRoute::Install},
        {"usb", "?", RemovableRoute::Install},          {"?", "?", RemovableRoute::Install},
        {"virtio", "usb", RemovableRoute::WrongSystem}, {"mmc", "virtio", RemovableRoute::EspSwitch},
        {"mmc", "mmc", RemovableRoute::Install},        {"usb", "mmc", RemovableRoute::Install},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.root_tran) + "/" + c.esp_tran);
        EXPECT_EQ(removable_route(QString::fromLatin1(c.root_tran), QString::fromLatin1(c.esp_tran)), c.route);
    }
}

TEST(PortableInstallTexts, SnapshotLineWritesNoneForAbsentValues)
{
    EXPECT_EQ(nvram_snapshot_line(QStringLiteral("0000,0001"), QStringLiteral("0001")),
              QStringLiteral("\nNVRAM snapshot: BootOrder=0000,0001  ubuntu=Boot0001\n"));
    EXPECT_EQ(nvram_snapshot_line(std::nullopt, std::nullopt),
              QStringLiteral("\nNVRAM snapshot: BootOrder=None  ubuntu=BootNone\n"));
    EXPECT_EQ(nvram_snapshot_line(QString(), std::nullopt),
              QStringLiteral("\nNVRAM snapshot: BootOrder=  ubuntu=BootNone\n"));
}

TEST(FsUuid, OnlyLettersDigitsAndDashPass)
{
    for (const char *good : {"5A3C-19EF", "0b6c2f6e-3c1d-4f4a-9a53-6c1f2e3d4b5a", "abcdef", "7"})
        EXPECT_TRUE(is_safe_fs_uuid(QString::fromLatin1(good))) << good;
    for (const char *bad : {"", "1234|ABCD", "12\\1", "12&34", "12'34", "12\"34", "12\n34", "12 34", "12\t34", "12/34",
                            "12;rm", "12$34", "12#34"})
        EXPECT_FALSE(is_safe_fs_uuid(QString::fromLatin1(bad))) << bad;
    // Letters and digits outside ASCII are not a file-system UUID either.
    EXPECT_FALSE(is_safe_fs_uuid(QStringLiteral("12\u00e934")));
    EXPECT_FALSE(is_safe_fs_uuid(QStringLiteral("12\u0663")));
}

TEST(EspSwitch, SequenceAndExplanation)
{
    const CommandSequence fix = esp_switch_sequence(QStringLiteral("5A3C-19EF"));
    const CommandSequence expected{
        {"Back up fstab", {"cp", "--backup=numbered", "/etc/fstab", "/etc/fstab.ostrel.bak"}},
        {"Point /boot/efi at the external ESP in fstab",
         {"sed", "-i", "-E", "s|^[^#[:space:]]+([[:space:]]+/boot/efi[[:space:]])|UUID=5A3C-19EF\\1|", "/etc/fstab"}},
        {"Unmount the internal ESP", {"umount", "/boot/efi"}},
        {"Mount the external ESP", {"mount", "/boot/efi"}},
        {"Verify the new mount", {"findmnt", "/boot/efi"}},
    };
    ASSERT_EQ(fix.size(), expected.size());
    for (qsizetype i = 0; i < fix.size(); ++i) {
        EXPECT_EQ(fix[i].description, expected[i].description);
        EXPECT_EQ(fix[i].argv, expected[i].argv);
        // The edit needs its backup, the mount its unmount.
        EXPECT_EQ(fix[i].only_after_previous, i == 1 || i == 3) << i;
        EXPECT_FALSE(fix[i].only_after_success) << i;
    }

    const QList<PartitionCandidate> one{{"/dev/sdb1", "5A3C-19EF"}};
    EXPECT_EQ(esp_switch_explanation(QStringLiteral("/dev/sda1"), one),
              QStringLiteral("This system is booted from a USB drive but mounts an INTERNAL drive's EFI partition "
                             "(/dev/sda1) at /boot/efi.\n\nOstrel can fix this by switching /boot/efi to the external "
                             "drive's own EFI partition:\n    /dev/sdb1  (UUID=5A3C-19EF)\n\n"
                             "Your current fstab will be backed up to /etc/fstab.ostrel.bak first."));
    const QList<PartitionCandidate> three{{"/dev/sdb1", "5A3C-19EF"},
                                          {"/dev/sdb3", "7B21-0C44"},
                                          {"/dev/sdb5", "1111-2222"}};
    EXPECT_EQ(other_candidates_note(three),
              QStringLiteral("\n(Other FAT32 partitions also found: /dev/sdb3, /dev/sdb5 -- using the first one.)\n"));
    EXPECT_TRUE(other_candidates_note(one).isEmpty());
}

const QString USB_ESP = QStringLiteral("/dev/disk/by-id/usb-Generic-_SD_MMC_20120501030900000-0:0-part1");

// Exactly what runs as root, as the confirmation shows it.
const QString ANSWERS_SCRIPT = QStringLiteral(
    "before=$(debconf-show grub-efi-amd64) || { echo \"Setting the answers of grub-efi-amd64 failed: debconf-show "
    "exited $?.\" >&2; exit 0; }\n"
    "printf \"%s\\n\" \"Answers of grub-efi-amd64 before the change:\" \"$before\"\n"
    "has() { printf \"%s\\n\" \"$before\" | grep -q \"^[* ] $1:\"; }\n"
    "answers=$(\n"
    "has grub2/update_nvram && echo grub-efi-amd64 grub2/update_nvram boolean false\n"
    "has grub2/force_efi_extra_removable && echo grub-efi-amd64 grub2/force_efi_extra_removable boolean true\n"
    "has grub2/no_efi_extra_removable && echo grub-efi-amd64 grub2/no_efi_extra_removable boolean false\n"
    "has grub-efi/install_devices && echo grub-efi-amd64 grub-efi/install_devices multiselect "
    "/dev/disk/by-id/usb-Generic-_SD_MMC_20120501030900000-0:0-part1\n"
    ")\n"
    "[ -n \"$answers\" ] || { echo \"No answer of grub-efi-amd64 was set: debconf-show grub-efi-amd64 lists none of "
    "their questions.\" >&2; exit 0; }\n"
    "printf \"%s\\n\" \"Setting:\" \"$answers\"\n"
    "printf \"%s\\n\" \"$answers\" | debconf-set-selections || echo \"Setting the answers of grub-efi-amd64 failed: "
    "debconf-set-selections exited $?.\" >&2");

TEST(PortableInstallSequence, AnswersAfterTheRebuildAndTheRestoreLast)
{
    const NvramSnapshot snapshot{QStringLiteral("0000,0001,2001"), QStringLiteral("0001")};
    const CommandSequence install = portable_install_sequence(QStringLiteral("/boot/efi"), snapshot, USB_ESP);
    ASSERT_EQ(install.size(), 4);
    EXPECT_EQ(install[0].argv, (QStringList{"grub-install", "--efi-directory=/boot/efi", "--removable"}));
    EXPECT_EQ(install[1].argv, QStringList{"update-grub"});
    EXPECT_EQ(install[2].description,
              QStringLiteral("Keep the GRUB package's answers in the log, then set them for this USB drive"));
    EXPECT_EQ(install[2].argv, (QStringList{"/bin/sh", "-c", ANSWERS_SCRIPT}));
    EXPECT_EQ(install[3].description, QStringLiteral("Restoring internal drive boot priority"));
    EXPECT_EQ(install[3].argv, (QStringList{"efibootmgr", "-o", "0001,0000,2001"}));
    // Nothing after a failed install or rebuild.
    for (qsizetype i = 0; i < install.size(); ++i) {
        EXPECT_EQ(install[i].only_after_success, i >= 2) << i;
        EXPECT_FALSE(install[i].only_after_previous) << i;
    }

    // Without a usable snapshot there is no restore; without a by-id name the ESPs are not named.
    const CommandSequence bare = portable_install_sequence(QStringLiteral("/boot/efi"), {}, std::nullopt);
    ASSERT_EQ(bare.size(), 3);
    EXPECT_EQ(bare[2].argv.value(2),
              QString(ANSWERS_SCRIPT)
                  .replace(QStringLiteral("has grub-efi/install_devices && echo grub-efi-amd64 "
                                          "grub-efi/install_devices multiselect "
                                          "/dev/disk/by-id/usb-Generic-_SD_MMC_20120501030900000-0:0-"
                                          "part1\n"),
                           QString()));
    // A name from the disk that could split the answer or leave the folder is not used either.
    for (const char *unusable : {"/dev/disk/by-id/usb-A,B-part1", "/dev/disk/by-id/../../sdb1", "/dev/sdb1"}) {
        SCOPED_TRACE(unusable);
        EXPECT_EQ(grub_answers_step(QString::fromLatin1(unusable)).argv, bare[2].argv);
        EXPECT_EQ(grub_answers_explanation(QString::fromLatin1(unusable)), grub_answers_explanation(std::nullopt));
    }
}

TEST(PortableInstallTexts, ExplanationShowsTheAnswersExactly)
{
    const QString head = QStringLiteral(
        "Detected setup:\n    Running system:  /dev/sdb2  (usb)\n    ESP partition:   /dev/sdb1  (usb)\n"
        "Both should be on the external USB drive.\n\n"
        "Installs GRUB to the fallback path EFI/BOOT/BOOTX64.EFI on that ESP, making the drive self-contained: "
        "bootable from any UEFI machine's firmware boot menu (F12).\n\n"
        "The internal drive's NVRAM boot priority will be automatically preserved so it still boots on its own when "
        "the external drive is unplugged.\n\n");
    const QString lines = QStringLiteral(
        " The answers as they were go into the log first (debconf-show grub-efi-amd64). Of these lines, each is set "
        "only where this system's GRUB package has its question:\n"
        "    grub-efi-amd64 grub2/update_nvram boolean false\n"
        "    grub-efi-amd64 grub2/force_efi_extra_removable boolean true\n"
        "    grub-efi-amd64 grub2/no_efi_extra_removable boolean false\n");
    const QString tail =
        QStringLiteral("If they cannot be set, the log says so, and the commands after this one still run.");
    const QString sdb2 = QStringLiteral("/dev/sdb2"), sdb1 = QStringLiteral("/dev/sdb1"), usb = QStringLiteral("usb");
    EXPECT_EQ(portable_install_explanation(sdb2, usb, sdb1, usb, USB_ESP),
              head +
                  QStringLiteral("It also sets the GRUB package's answers so that GRUB updates on this USB system "
                                 "write no firmware boot entry, renew the fallback loader and install only to this "
                                 "drive's ESP.") +
                  lines +
                  QStringLiteral("    grub-efi-amd64 grub-efi/install_devices multiselect "
                                 "/dev/disk/by-id/usb-Generic-_SD_MMC_20120501030900000-0:0-part1\n") +
                  tail);
    EXPECT_EQ(portable_install_explanation(sdb2, usb, sdb1, usb, std::nullopt),
              head +
                  QStringLiteral("It also sets the GRUB package's answers so that GRUB updates on this USB system "
                                 "write no firmware boot entry and renew the fallback loader. This ESP has no "
                                 "/dev/disk/by-id name that Ostrel can use, so grub-efi/install_devices is left as "
                                 "it is.") +
                  lines + tail);
}

StepReport exited(int code, const char *err = "")
{
    return {StepReport::Result::Exited, code, QString::fromUtf8(err)};
}
const StepReport SKIPPED{};
const char *ANSWERS_FAILED = "Setting the answers of grub-efi-amd64 failed: debconf-set-selections exited 1.\n";
const char *ANSWERS_NONE =
    "No answer of grub-efi-amd64 was set: debconf-show grub-efi-amd64 lists none of their questions.\n";

TEST(PortableInstallJudge, RestoreOnlyAfterInstallAndRebuildAnswersToldOnTheirOwn)
{
    using Restore = PortableInstallOutcome::Restore;
    using Answers = PortableInstallOutcome::Answers;
    struct Case {
        const char *name;
        bool through_pkexec;
        bool restore_planned;
        QList<StepReport> steps;
        bool install_ok;
        Restore restore;
        int code;
        Answers answers;
    };
    const StepReport timed_out{StepReport::Result::TimedOut, 0, {}};
    const Case cases[] = {
        {"all well", false, true, {exited(0), exited(0), exited(0), exited(0)}, true, Restore::Done, 0, Answers::Set},
        {"answers failed, restore still ran",
         false,
         true,
         {exited(0), exited(0), exited(0, ANSWERS_FAILED), exited(0)},
         true,
         Restore::Done,
         0,
         Answers::Failed},
        {"install failed",
         false,
         true,
         {exited(1), exited(0), SKIPPED, SKIPPED},
         false,
         Restore::Skipped,
         0,
         Answers::NotRun},
        {"rebuild failed",
         false,
         true,
         {exited(0), exited(1), SKIPPED, SKIPPED},
         false,
         Restore::Skipped,
         0,
         Answers::NotRun},
        {"answers timed out",
         false,
         true,
         {exited(0), exited(0), timed_out, SKIPPED},
         true,
         Restore::Skipped,
         0,
         Answers::Failed},
        {"the package has none of the questions",
         false,
         true,
         {exited(0), exited(0), exited(0, ANSWERS_NONE), exited(0)},
         true,
         Restore::Done,
         0,
         Answers::NoneKnown},
        {"restore failed",
         false,
         true,
         {exited(0), exited(0), exited(0), exited(5)},
         true,
         Restore::Failed,
         5,
         Answers::Set},
        {"no restore planned",
         false,
         false,
         {exited(0), exited(0), exited(0)},
         true,
         Restore::NotPlanned,
         0,
         Answers::Set},
        {"chain well", true, true, {exited(0)}, true, Restore::Done, 0, Answers::Set},
        {"chain well, answers failed",
         true,
         true,
         {exited(0, ANSWERS_FAILED)},
         true,
         Restore::Done,
         0,
         Answers::Failed},
        {"chain well, none of the questions",
         true,
         true,
         {exited(0, ANSWERS_NONE)},
         true,
         Restore::Done,
         0,
         Answers::NoneKnown},
        {"chain failed after the answers",
         true,
         true,
         {exited(5, ANSWERS_FAILED)},
         false,
         Restore::Unclear,
         5,
         Answers::Failed},
        {"chain failed",
         true,
         true,
         {exited(1, "grub-install: error: cannot find EFI directory.\n")},
         false,
         Restore::Unclear,
         1,
         Answers::NotRun},
        {"password refused",
         true,
         true,
         {exited(126, "Error executing command as another user: Request dismissed\n")},
         false,
         Restore::PasswordRefused,
         126,
         Answers::NotRun},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PortableInstallOutcome outcome =
            judge_portable_install({true, c.steps}, c.through_pkexec, c.restore_planned);
        EXPECT_EQ(outcome.install_ok, c.install_ok);
        EXPECT_EQ(outcome.restore, c.restore);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.answers, c.answers);
    }
}

} // namespace
