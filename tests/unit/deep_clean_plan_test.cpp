#include <gtest/gtest.h>

#include "actions/deep_clean_plan.h"
#include "actions/deep_clean_survey.h"
#include "probe/dpkg_search_errors.h"

namespace {

const QString TAIL = QStringLiteral(
    "\nEverything moved is kept in /var/backups/ostrel/ -- nothing is deleted. After the clean, GRUB is reinstalled "
    "and the menu rebuilt, so you should reboot and verify before doing anything else.\n\nWARNING: if this fails "
    "partway (e.g. power loss mid-run), the system may not boot until repaired from a live USB. Do not run this on "
    "battery power.");

void expect_steps(const CommandSequence &steps, const CommandSequence &expected)
{
    ASSERT_EQ(steps.size(), expected.size());
    for (qsizetype i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].description, expected[i].description);
        EXPECT_EQ(steps[i].argv, expected[i].argv);
    }
}

// Every move keeps what the target already held under a numbered name; no step removes anything.
TEST(DeepCleanSequence, QuarantinesEachForeignScriptByFullPathWithNumberedBackupsAndRemovesNothing)
{
    const CommandSequence steps =
        deep_clean_sequence({QStringLiteral("/etc/grub.d/06_bootrepair"), QStringLiteral("/etc/grub.d/-f x")},
                            QStringLiteral("/boot/efi"), OldGrub::Present);
    expect_steps(steps,
                 {
                     {"Create backup folder", {"mkdir", "-p", "/var/backups/ostrel"}},
                     {"Quarantine 06_bootrepair",
                      {"mv", "--backup=numbered", "/etc/grub.d/06_bootrepair", "/var/backups/ostrel/"}},
                     {"Quarantine -f x", {"mv", "--backup=numbered", "/etc/grub.d/-f x", "/var/backups/ostrel/"}},
                     {"Set aside the old /boot/grub",
                      {"mv", "-T", "--backup=numbered", "/boot/grub", "/var/backups/ostrel/boot-grub-old"}},
                     {"Reinstall GRUB (recreates /boot/grub)",
                      {"grub-install", "--efi-directory=/boot/efi", "--bootloader-id=ubuntu"}},
                     {"Regenerate the boot menu", {"update-grub"}},
                 });
    for (const CommandStep &step : steps)
        EXPECT_NE(step.argv.front(), QStringLiteral("rm"));
}

TEST(DeepCleanSequence, SetAsideStepOnlyWhenThereIsAnOldGrubFolder)
{
    const struct {
        OldGrub old_grub;
        QStringList descriptions;
    } cases[] = {
        {OldGrub::Present,
         {"Create backup folder", "Set aside the old /boot/grub", "Reinstall GRUB (recreates /boot/grub)",
          "Regenerate the boot menu"}},
        {OldGrub::Absent,
         {"Create backup folder", "Reinstall GRUB (recreates /boot/grub)", "Regenerate the boot menu"}},
    };
    for (const auto &c : cases) {
        QStringList descriptions;
        for (const CommandStep &step : deep_clean_sequence({}, QStringLiteral("/boot/efi"), c.old_grub))
            descriptions << step.description;
        EXPECT_EQ(descriptions, c.descriptions);
    }
}

TEST(DeepCleanExplanation, Cases)
{
    const QString no_grub_note = QStringLiteral(
        "\nNOTE: /boot/grub does not exist (an earlier run may have stopped before GRUB was reinstalled), so there is "
        "nothing to set aside; GRUB recreates it.\n");
    const struct {
        QStringList foreign;
        QStringList modified;
        OldGrub old_grub;
        QString middle;
    } cases[] = {
        {{},
         {},
         OldGrub::Present,
         "No foreign scripts found in /etc/grub.d -- only the /boot/grub rebuild will be performed.\n"},
        {{"/etc/grub.d/06_bootrepair", "/etc/grub.d/25_custom_x"},
         {},
         OldGrub::Present,
         "Foreign scripts found in /etc/grub.d (not owned by any package -- typically Boot-Repair leftovers):\n"
         "    06_bootrepair\n    25_custom_x\n"},
        {{},
         {"/etc/grub.d/40_custom", "/etc/grub.d/41_custom"},
         OldGrub::Present,
         "No foreign scripts found in /etc/grub.d -- only the /boot/grub rebuild will be performed.\n"
         "\nNOTE: these stock files contain custom menu entries and will NOT be touched -- review them manually if "
         "the mess persists:\n    /etc/grub.d/40_custom\n    /etc/grub.d/41_custom\n"},
        {{},
         {},
         OldGrub::Absent,
         "No foreign scripts found in /etc/grub.d -- only the /boot/grub rebuild will be performed.\n" + no_grub_note},
        {{},
         {"/etc/grub.d/40_custom"},
         OldGrub::Absent,
         "No foreign scripts found in /etc/grub.d -- only the /boot/grub rebuild will be performed.\n"
         "\nNOTE: these stock files contain custom menu entries and will NOT be touched -- review them manually if "
         "the mess persists:\n    /etc/grub.d/40_custom\n" +
             no_grub_note},
    };
    const ShownDevice root{QStringLiteral("/dev/mapper/vgcap-root on /dev/sda2"), QStringLiteral("sata")};
    const ShownDevice esp{QStringLiteral("/dev/sda1"), QStringLiteral("?")};
    for (const auto &c : cases) {
        EXPECT_EQ(deep_clean_explanation(c.foreign, c.modified, c.old_grub, root, esp),
                  QStringLiteral("FACTORY RESET of GRUB for the currently booted system.\n\nDetected:\n"
                                 "    Running system:  /dev/mapper/vgcap-root on /dev/sda2  (sata)\n"
                                 "    ESP:             /dev/sda1  (?)\n\n") +
                      c.middle + TAIL);
    }
}

TEST(DeepCleanRefusalTexts, DpkgFailureNamesStatusAndFirstErrorLine)
{
    const QString middle = QStringLiteral(
        ", so the scripts in /etc/grub.d that no package owns cannot be told apart from the packaged ones. Nothing "
        "was changed.\n\n");
    const struct {
        int code;
        QString line;
        QString text;
    } cases[] = {
        {2, "dpkg-query: error: parsing file '/var/lib/dpkg/status' near line 7",
         "dpkg -S failed with exit status 2" + middle +
             "dpkg said: dpkg-query: error: parsing file '/var/lib/dpkg/status' near line 7"},
        {-9, {}, "dpkg -S was killed by signal 9" + middle + "dpkg printed no error message."},
        {1, {}, "dpkg -S failed with exit status 1" + middle + "dpkg printed no error message."},
        // A warning with exit status 1 is a damaged database the user can mend.
        {1,
         "dpkg-query: warning: files list file for package 'grub-common' missing; assuming package has no files "
         "currently installed",
         "dpkg -S printed a warning or an error besides its answer" + middle +
             "dpkg said: dpkg-query: warning: files list file for package 'grub-common' missing; assuming package "
             "has no files currently installed\n\nRepair the package database first (a missing files list comes "
             "back when its package is reinstalled with apt install --reinstall), then press the button again."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(deep_clean_dpkg_failed_message(c.code, c.line), c.text);
}

// dpkg 1.21 names each pattern byte for byte as it received it, escapes, line
// breaks and carriage returns kept (dpkg 1.21.22, read on this machine:
// "dpkg -S $'/etc/grub.d/06\rx'" wrote the CR as it was).
TEST(DpkgSearchErrors, OnlyNoPathFoundLinesAboutThePatternsAskedAreAnAnswer)
{
    const QByteArray missing_list = "dpkg-query: warning: files list file for package 'grub-common' missing; "
                                    "assuming package has no files currently installed";
    const QByteArray none = "dpkg-query: no path found matching pattern ";
    const QList<QByteArray> asked{"/etc/grub.d/1",    "/etc/grub.d/1\n2",  "/etc/grub.d/1\\*",
                                  "/etc/grub.d/06_x", "/etc/grub.d/06\rx", "/etc/grub.d/07\r"};
    const struct {
        QByteArray err;
        QList<QByteArray> unmatched;
        QString other;
    } cases[] = {
        {"", {}, ""},
        {none + "/etc/grub.d/06_x\n", {"/etc/grub.d/06_x"}, ""},
        {none + "/etc/grub.d/06_x", {"/etc/grub.d/06_x"}, ""},
        {none + "/etc/grub.d/1\\*\n" + none + "/etc/grub.d/1\n2\n" + none + "/etc/grub.d/1\n",
         {"/etc/grub.d/1\\*", "/etc/grub.d/1\n2", "/etc/grub.d/1"},
         ""},
        {none + "/etc/grub.d/06\rx\n" + none + "/etc/grub.d/07\r\n", {"/etc/grub.d/06\rx", "/etc/grub.d/07\r"}, ""},
        // A CR that dpkg did not write is not the pattern asked.
        {none + "/etc/grub.d/06\nx\n", {}, QString::fromLatin1(none) + "/etc/grub.d/06"},
        {missing_list + "\n" + none + "/etc/grub.d/06_x\n", {}, QString::fromLatin1(missing_list)},
        {none + "/etc/grub.d/06_x\n" + missing_list + "\n", {"/etc/grub.d/06_x"}, QString::fromLatin1(missing_list)},
        {none + "/etc/grub.d/99_other\n", {}, QString::fromLatin1(none) + "/etc/grub.d/99_other"},
        {none + "/etc/grub.d/06_x trailing\n", {}, QString::fromLatin1(none) + "/etc/grub.d/06_x trailing"},
        {"\n" + none + "/etc/grub.d/06_x\n\n", {"/etc/grub.d/06_x"}, ""},
    };
    for (const auto &c : cases) {
        const DpkgSearchErrors errors = read_dpkg_search_errors(c.err, asked);
        EXPECT_EQ(errors.unmatched, c.unmatched) << c.err.toStdString();
        EXPECT_EQ(errors.other, c.other) << c.err.toStdString();
    }
}

TEST(DeepCleanRefusalTexts, UndecodableNamesAreListedOnePerLine)
{
    EXPECT_EQ(grub_scripts_undecodable_names_message({"/etc/grub.d/06_\\xff", "/etc/grub.d/\\xe9t\\xe9"}),
              QStringLiteral("The names of these files in /etc/grub.d are not valid UTF-8 (the odd bytes are shown "
                             "as \\xNN), so the deep clean cannot name them in its commands:\n"
                             "    /etc/grub.d/06_\\xff\n    /etc/grub.d/\\xe9t\\xe9\n"
                             "Rename them by hand and press the button again. Nothing was changed."));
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
