#include <gtest/gtest.h>

#include "diagnosis/windows_entry_findings.h"
#include "diagnosis/windows_menu_findings.h"
#include "diagnosis/windows_presence.h"
#include "support/fixture_file.h"
#include "support/qt_printers.h"

namespace {

const QString MSR = QStringLiteral("e3c9e316-0b5c-4db8-817d-f92df00215ae");
const QString BASIC_DATA = QStringLiteral("ebd0a0a2-b9e5-4433-87c0-68b6b72699c7");
const QString ESP = QStringLiteral("c12a7328-f81f-11d2-ba4b-00a0c93ec93b");

BlockDevice part(const char *path, const char *disk, const char *fstype, const QString &parttype,
                 const char *partuuid = "")
{
    return {path, disk, "part", "nvme", fstype, partuuid, parttype, std::nullopt, ""};
}

struct EvidenceCase {
    const char *name;
    QList<FirmwareEntry> entries;
    bool loader_on_esp;
    QList<BlockDevice> devices;
    QStringList evidence;
};

void PrintTo(const EvidenceCase &c, std::ostream *os)
{
    *os << c.name;
}

class WindowsEvidence : public ::testing::TestWithParam<EvidenceCase> {};

TEST_P(WindowsEvidence, NamesWhatShowsWindows)
{
    MachineFacts facts;
    facts.firmware.entries = GetParam().entries;
    facts.has_windows = GetParam().loader_on_esp;
    facts.devices = GetParam().devices;
    EXPECT_EQ(windows_evidence(facts), GetParam().evidence);
}

// Functions, not constants: the parsers' own constants are not built before main().
QList<FirmwareEntry> firmware_with_windows()
{
    return parse_efibootmgr_listing(
               QString::fromUtf8(tool_output_fixture(QStringLiteral("efibootmgr/windows_and_mint.txt"))))
        .entries;
}

// The ESP that windows_and_mint.txt's entries name.
const QList<BlockDevice> MINT_ESP_ONLY{
    {"/dev/nvme0n1", "/dev/nvme0n1", "disk", "nvme", "", "", "", std::nullopt, ""},
    part("/dev/nvme0n1p1", "/dev/nvme0n1", "vfat", ESP, "6c1b2a4e-9d0f-4f4e-8f0e-2b1f3c4d5e6f"),
};

QList<FirmwareEntry> firmware_of(const char *fixture)
{
    return parse_efibootmgr_listing(
               QString::fromUtf8(tool_output_fixture(QStringLiteral("efibootmgr/") + QLatin1String(fixture))))
        .entries;
}

const QList<BlockDevice> WINDOWS_DISK{
    {"/dev/nvme0n1", "/dev/nvme0n1", "disk", "nvme", "", "", "", std::nullopt, ""},
    part("/dev/nvme0n1p1", "/dev/nvme0n1", "vfat", ESP, "6c1b2a4e-9d0f-4f4e-8f0e-2b1f3c4d5e6f"),
    part("/dev/nvme0n1p2", "/dev/nvme0n1", "", MSR),
    part("/dev/nvme0n1p3", "/dev/nvme0n1", "ntfs", BASIC_DATA),
};

INSTANTIATE_TEST_SUITE_P(
    Machines, WindowsEvidence,
    ::testing::Values(
        EvidenceCase{"firmware_entry",
                     firmware_with_windows(),
                     false,
                     MINT_ESP_ONLY,
                     {"the firmware entry Boot0000 Windows Boot Manager"}},
        // Some firmware shows its own label; the loader's path is Windows'.
        EvidenceCase{"entry_by_loader_path",
                     {{"0003", true, "Windows", QStringLiteral("6c1b2a4e-9d0f-4f4e-8f0e-2b1f3c4d5e6f"),
                       QStringLiteral("\\efi\\microsoft\\boot\\BOOTMGFW.EFI")}},
                     false,
                     MINT_ESP_ONLY,
                     {"the firmware entry Boot0003 Windows"}},
        // Entries left behind when Windows went: they show nothing.
        EvidenceCase{"entry_on_a_partition_no_drive_has", firmware_with_windows(), false, {}, {}},
        EvidenceCase{"inactive_entry",
                     firmware_of("inactive_windows_efivar39.txt"),
                     false,
                     {part("/dev/sda1", "/dev/sda", "vfat", ESP, "ac517fa6-f0a5-4c1f-8702-6c28ac416223")},
                     {}},
        EvidenceCase{"entry_naming_no_partition",
                     {{"0000", true, "Windows Boot Manager", std::nullopt, std::nullopt}},
                     false,
                     MINT_ESP_ONLY,
                     {}},
        EvidenceCase{"loader_on_esp", {}, true, {}, {"EFI/Microsoft/Boot/bootmgfw.efi on the ESP"}},
        EvidenceCase{"ntfs_beside_reserved",
                     {},
                     false,
                     WINDOWS_DISK,
                     {"an NTFS partition (nvme0n1p3) beside a Microsoft reserved partition on nvme0n1"}},
        EvidenceCase{"bitlocker_beside_reserved",
                     {},
                     false,
                     {part("/dev/sda2", "/dev/sda", "", MSR), part("/dev/sda3", "/dev/sda", "BitLocker", BASIC_DATA)},
                     {"a BitLocker partition (sda3) beside a Microsoft reserved partition on sda"}},
        EvidenceCase{"all_three",
                     firmware_with_windows(),
                     true,
                     WINDOWS_DISK,
                     {"the firmware entry Boot0000 Windows Boot Manager", "EFI/Microsoft/Boot/bootmgfw.efi on the ESP",
                      "an NTFS partition (nvme0n1p3) beside a Microsoft reserved partition on nvme0n1"}},
        // A data disk or a USB stick in NTFS is not Windows.
        EvidenceCase{"ntfs_without_reserved",
                     {},
                     false,
                     {part("/dev/sdb1", "/dev/sdb", "ntfs", BASIC_DATA),
                      part("/dev/nvme0n1p2", "/dev/nvme0n1", "", MSR)},
                     {}},
        EvidenceCase{"nothing",
                     parse_efibootmgr_listing(QString::fromUtf8(tool_output_fixture(
                                                  QStringLiteral("efibootmgr/lenovo_t470s_two_ubuntu_mbr.txt"))))
                         .entries,
                     false,
                     {part("/dev/sda1", "/dev/sda", "vfat", ESP)},
                     {}}),
    [](const ::testing::TestParamInfo<EvidenceCase> &param_info) { return std::string(param_info.param.name); });

// A Windows entry that shows nothing is said to be dead, with its own advice,
// where nothing else shows Windows; with Windows there, nothing is said of it.
TEST(WindowsEntryFindings, ALeftoverEntryIsToldAsDead)
{
    struct Case {
        const char *name;
        QList<FirmwareEntry> entries;
        QList<BlockDevice> devices;
        QStringList lines;
        bool drives_unread = false;
    };
    const Case cases[] = {
        {"inactive",
         firmware_of("inactive_windows_efivar39.txt"),
         {part("/dev/sda1", "/dev/sda", "vfat", ESP, "ac517fa6-f0a5-4c1f-8702-6c28ac416223")},
         {"Boot0000 Windows Boot Manager is left from a Windows that is not on this machine's drives (the entry is "
          "inactive): it starts nothing. → harmless; the firmware skips it.\n"}},
        {"on a partition no drive has",
         firmware_with_windows(),
         {part("/dev/sdb1", "/dev/sdb", "vfat", ESP, "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0")},
         {"Boot0000 Windows Boot Manager is left from a Windows that is not on this machine's drives (its partition "
          "is on no attached drive): it starts nothing. → harmless; the firmware skips it.\n"}},
        {"Windows is there", firmware_with_windows(), WINDOWS_DISK, {}},
        {"the drives were not read", firmware_with_windows(), {}, {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MachineFacts facts;
        facts.uefi = true;
        facts.firmware.entries = c.entries;
        facts.devices = c.devices;
        if (c.drives_unread)
            facts.devices_unreadable = QStringLiteral("lsblk exited with status 1");
        QList<LogLine> lines;
        append_windows_entry_findings(lines, facts);
        QStringList texts;
        for (const LogLine &line : lines)
            texts << line.text;
        EXPECT_EQ(texts, c.lines);
    }
}

const QString MAIN = GRUB_DEFAULTS_FILE;
const QString OWN_FILE = GRUB_DEFAULTS_DIR + QStringLiteral("/zz-ostrel-windows-menu.cfg");

GrubDefaultsFile fixture_file(const QString &path, const char *fixture)
{
    return {path, config_fixture(QStringLiteral("grub-defaults/") + QLatin1String(fixture))};
}

GrubDefaultsFile debian12()
{
    return fixture_file(MAIN, "debian12-grub");
}

GrubDefaultsFile ubuntu2404()
{
    return fixture_file(MAIN, "ubuntu2404-grub");
}

GrubDefaultsFile mint_cfg()
{
    return fixture_file(GRUB_DEFAULTS_DIR + QStringLiteral("/50_linuxmint.cfg"), "50_linuxmint.cfg");
}

// Windows' loader on the ESP, a grub.cfg without Windows, os-prober installed
// unless the case says otherwise, and these settings files.
MachineFacts machine_with(const QList<GrubDefaultsFile> &files, bool os_prober = true)
{
    MachineFacts facts;
    facts.has_windows = true;
    facts.menu_offers_windows = false;
    facts.os_prober_installed = os_prober;
    facts.grub_defaults_files.files = files;
    facts.grub_defaults_files.dir_exists = true;
    facts.grub_defaults = evaluate_grub_defaults(files);
    return facts;
}

LogLine warn(const char *text)
{
    return {QString::fromUtf8(text) + '\n', QStringLiteral("warn")};
}

#define MISSING_ENTRY                                                                                                  \
    "Windows is on this machine (EFI/Microsoft/Boot/bootmgfw.efi on the ESP), but the GRUB menu has no Windows entry"
#define FIX_OFFERED                                                                                                    \
    " → Ostrel offers the fix next: a settings file of its own in /etc/default/grub.d, then update-grub."

struct JudgementCase {
    const char *name;
    MachineFacts facts;
    QList<LogLine> lines;
    std::optional<WindowsMenuFix> fix;
};

void PrintTo(const JudgementCase &c, std::ostream *os)
{
    *os << c.name;
}

class WindowsMenuJudgementOf : public ::testing::TestWithParam<JudgementCase> {};

TEST_P(WindowsMenuJudgementOf, SaysWhyAndOffersOnlyAFixThatMendsIt)
{
    const WindowsMenuJudgement judgement = judge_windows_menu(GetParam().facts);
    EXPECT_EQ(judgement.lines, GetParam().lines);
    EXPECT_EQ(judgement.fix, GetParam().fix);
}

MachineFacts without_settings_dir(MachineFacts facts)
{
    facts.grub_defaults_files.dir_exists = false;
    return facts;
}

MachineFacts with_grub_cfg(MachineFacts facts, std::optional<bool> offers, std::optional<QString> unreadable)
{
    facts.menu_offers_windows = offers;
    facts.menu_unreadable = unreadable;
    return facts;
}

MachineFacts with_unreadable_settings(MachineFacts facts)
{
    facts.grub_defaults_files.unreadable =
        QStringLiteral("/etc/default/grub.d/50_linuxmint.cfg could not be read (Permission denied)");
    return facts;
}

INSTANTIATE_TEST_SUITE_P(
    Machines, WindowsMenuJudgementOf,
    ::testing::Values(
        JudgementCase{
            "debian12_os_prober_off",
            machine_with({debian12()}),
            {warn(MISSING_ENTRY
                  ": os-prober is switched off (GRUB_DISABLE_OS_PROBER=true in /etc/default/grub)." FIX_OFFERED)},
            WindowsMenuFix{false, false}},
        JudgementCase{"mint22_menu_hidden",
                      machine_with({ubuntu2404(), mint_cfg()}),
                      {warn(MISSING_ENTRY
                            ": the menu is hidden (GRUB_TIMEOUT_STYLE=hidden in /etc/default/grub, GRUB_TIMEOUT=0 in "
                            "/etc/default/grub)." FIX_OFFERED)},
                      WindowsMenuFix{true, false}},
        JudgementCase{"ubuntu2404_both_and_no_settings_dir",
                      without_settings_dir(machine_with({ubuntu2404()})),
                      {warn(MISSING_ENTRY
                            ": os-prober is switched off (GRUB_DISABLE_OS_PROBER is not set, and since GRUB 2.06 "
                            "that means off); the menu is hidden (GRUB_TIMEOUT_STYLE=hidden in /etc/default/grub, "
                            "GRUB_TIMEOUT=0 in /etc/default/grub)." FIX_OFFERED)},
                      WindowsMenuFix{true, true}},
        JudgementCase{"os_prober_missing",
                      machine_with({debian12()}, false),
                      {warn(MISSING_ENTRY
                            ": os-prober is not installed; os-prober is switched off (GRUB_DISABLE_OS_PROBER=true "
                            "in /etc/default/grub). → install it (sudo apt install os-prober), then press 1 "
                            "again.")},
                      std::nullopt},
        JudgementCase{"nothing_in_the_way",
                      machine_with({{MAIN, "GRUB_DISABLE_OS_PROBER=false\nGRUB_TIMEOUT=5\n"}}),
                      {warn(MISSING_ENTRY ". → press 3: update-grub runs os-prober, which adds Windows.")},
                      std::nullopt},
        // The known reason is mended; the unknown timeout stays the user's.
        JudgementCase{"timeout_unknown",
                      machine_with({{MAIN, "GRUB_TIMEOUT=$T\n"}}),
                      {warn(MISSING_ENTRY
                            ": os-prober is switched off (GRUB_DISABLE_OS_PROBER is not set, and since GRUB 2.06 "
                            "that means off)." FIX_OFFERED),
                       warn("Whether the GRUB menu is shown at boot could not be told: line 1 of /etc/default/grub "
                            "needs the shell to work out its value: GRUB_TIMEOUT=$T.")},
                      WindowsMenuFix{false, false}},
        JudgementCase{"statement_leaves_all_unknown",
                      machine_with({{MAIN, ". /etc/default/grub.local\n"}}),
                      {warn(MISSING_ENTRY "."),
                       warn("Whether update-grub runs os-prober could not be told: line 1 of /etc/default/grub is not "
                            "a plain setting: . /etc/default/grub.local."),
                       warn("Whether the GRUB menu is shown at boot could not be told: line 1 of /etc/default/grub is "
                            "not a plain setting: . /etc/default/grub.local.")},
                      std::nullopt},
        JudgementCase{"settings_unreadable",
                      with_unreadable_settings(machine_with({ubuntu2404()})),
                      {warn(MISSING_ENTRY "."),
                       warn("Whether update-grub runs os-prober and shows the menu was not checked: "
                            "/etc/default/grub.d/50_linuxmint.cfg could not be read (Permission denied).")},
                      std::nullopt},
        JudgementCase{"own_file_changed",
                      machine_with({ubuntu2404(), mint_cfg(), {OWN_FILE, "GRUB_TIMEOUT_STYLE=hidden\n"}}),
                      {warn(MISSING_ENTRY
                            ": the menu is hidden (GRUB_TIMEOUT_STYLE=hidden in "
                            "/etc/default/grub.d/zz-ostrel-windows-menu.cfg, GRUB_TIMEOUT=0 in /etc/default/grub). "
                            "→ /etc/default/grub.d/zz-ostrel-windows-menu.cfg has been changed since Ostrel wrote "
                            "it, so Ostrel leaves it alone: check it, or delete it and press 1 again.")},
                      std::nullopt},
        // Written before GRUB_TIMEOUT became 0 elsewhere: the file is Ostrel's, so it may be rewritten.
        JudgementCase{"own_file_as_written",
                      machine_with({ubuntu2404(), mint_cfg(), {OWN_FILE, windows_menu_file_text({false, false})}}),
                      {warn(MISSING_ENTRY ": the menu is hidden (GRUB_TIMEOUT=0 in /etc/default/grub)." FIX_OFFERED)},
                      WindowsMenuFix{true, false}},
        // A file read after Ostrel's own decides: no fix that could not take effect.
        JudgementCase{"later_file_decides",
                      machine_with({ubuntu2404(), mint_cfg(),
                                    {OWN_FILE, windows_menu_file_text({true, false})},
                                    {GRUB_DEFAULTS_DIR + QStringLiteral("/zzz-local.cfg"),
                                     "GRUB_DISABLE_OS_PROBER=true\n"}}),
                      {warn(MISSING_ENTRY ": os-prober is switched off (GRUB_DISABLE_OS_PROBER=true in "
                                          "/etc/default/grub.d/zzz-local.cfg). → /etc/default/grub.d/zzz-local.cfg is "
                                          "read after the settings file Ostrel would write (update-grub reads "
                                          "/etc/default/grub.d in the order of the names), so that file could not "
                                          "mend this and Ostrel offers no fix: change the setting in "
                                          "/etc/default/grub.d/zzz-local.cfg, then press 3.")},
                      std::nullopt},
        // Bytes, not letters: "zz.cfg" and a name that starts beyond ASCII sort after "zz-".
        JudgementCase{"non_ascii_name_decides",
                      machine_with({{MAIN, "GRUB_DISABLE_OS_PROBER=false\nGRUB_TIMEOUT_STYLE=menu\n"},
                                    {GRUB_DEFAULTS_DIR + QStringLiteral("/\u00e9cran.cfg"), "GRUB_TIMEOUT=0\n"}}),
                      {warn(MISSING_ENTRY ": the menu is hidden (GRUB_TIMEOUT=0 in /etc/default/grub.d/\u00e9cran.cfg). "
                                          "→ /etc/default/grub.d/\u00e9cran.cfg is read after the settings file Ostrel "
                                          "would write (update-grub reads /etc/default/grub.d in the order of the "
                                          "names), so that file could not mend this and Ostrel offers no fix: change "
                                          "the setting in /etc/default/grub.d/\u00e9cran.cfg, then press 3.")},
                      std::nullopt},
        // A file read before Ostrel's own is mended by it.
        JudgementCase{"earlier_file_is_mended",
                      machine_with({ubuntu2404(), mint_cfg(),
                                    {GRUB_DEFAULTS_DIR + QStringLiteral("/90_local.cfg"), "GRUB_DISABLE_OS_PROBER=true\n"}}),
                      {warn(MISSING_ENTRY ": os-prober is switched off (GRUB_DISABLE_OS_PROBER=true in "
                                          "/etc/default/grub.d/90_local.cfg); the menu is hidden (GRUB_TIMEOUT_STYLE="
                                          "hidden in /etc/default/grub, GRUB_TIMEOUT=0 in /etc/default/grub)."
                                          FIX_OFFERED)},
                      WindowsMenuFix{true, false}},
        JudgementCase{"menu_offers_windows",
                      with_grub_cfg(machine_with({ubuntu2404()}), true, std::nullopt),
                      {{"The GRUB menu offers Windows.\n", "ok"}},
                      std::nullopt},
        JudgementCase{"grub_cfg_unreadable",
                      with_grub_cfg(machine_with({ubuntu2404()}), std::nullopt, QStringLiteral("Permission denied")),
                      {warn("Whether the GRUB menu offers Windows was not checked: /boot/grub/grub.cfg could not be "
                            "read (Permission denied).")},
                      std::nullopt},
        JudgementCase{"no_windows",
                      [] {
                          MachineFacts facts = machine_with({ubuntu2404()});
                          facts.has_windows = false;
                          return facts;
                      }(),
                      {},
                      std::nullopt}),
    [](const ::testing::TestParamInfo<JudgementCase> &param_info) { return std::string(param_info.param.name); });

} // namespace
