#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <functional>

#include "diagnosis/diagnose_summary.h"
#include "exec/tool_query.h"
#include "probe/block_device_list.h"
#include "probe/efibootmgr_listing.h"
#include "probe/findmnt_json.h"
#include "probe/secure_boot_variable.h"
#include "support/captured_state.h"
#include "support/dpkg_database_copy.h"
#include "support/fixture_file.h"
#include "support/log_line_printer.h"
#include "support/lsblk_listing.h"
#include "support/scenario_machine.h"

namespace {

LogLine ok(const char *text)
{
    return {QString::fromUtf8(text) + '\n', QStringLiteral("ok")};
}
LogLine warn(const char *text)
{
    return {QString::fromUtf8(text) + '\n', QStringLiteral("warn")};
}
LogLine err(const char *text)
{
    return {QString::fromUtf8(text) + '\n', QStringLiteral("err")};
}

struct StateCase {
    const char *state;
    bool uefi;
    QList<LogLine> lines;
};

void PrintTo(const StateCase &c, std::ostream *os)
{
    *os << c.state;
}

const LogLine RUNNING_INTERNAL = ok("The running system is on the internal drive (sda2 on sda).");
const LogLine RUNNING_USB = ok("The running system is on an external USB drive (sdb2 on sdb).");
// From the USB system the internal Mint on sda2 is found, and its boot path read from outside.
const LogLine RESCUE_FROM_USB =
    ok("The internal Mint can be repaired from this USB system: sda2 (ext4) on the internal "
       "drive. → press 4: it mounts it and runs its own grub-install and update-grub "
       "inside it.");
const LogLine BOOT_PATH_FROM_USB =
    ok("The internal Mint's boot path, seen from here: its firmware entry Boot0001 \"ubuntu\" starts sda1; its "
       "drive's ESP: sda1.");
const LogLine ESP_ON_USB = ok("The ESP at /boot/efi is sdb1 on the external USB drive, 251.9 MiB free.");
const LogLine HOLDS_FALLBACK = ok("The ESP holds: the fallback loader (EFI/BOOT/BOOTX64.EFI).");
const LogLine UBUNTU_UNCHECKED =
    ok("Boot0001 ubuntu → internal ESP (sda1), \\EFI\\ubuntu\\grubx64.efi (not checked: that ESP is not mounted)");
const LogLine USBSYS_UNCHECKED =
    ok("Boot0002 usbsys → internal ESP (sda1), \\EFI\\usbsys\\grubx64.efi (not checked: that ESP is not mounted)");
const LogLine USBSYS_FIRST = warn("Boot0002 usbsys boots first, not Mint on the internal drive (Boot0001 ubuntu). → "
                                  "press 6 and enter 0001,0002,0000,0003,0004,0005");
const LogLine UEFI = ok("Booted through UEFI.");
const LogLine ESP_BEFORE_WINDOWS = ok("The ESP at /boot/efi is sda1 on the internal drive, 251.8 MiB free.");
const LogLine ESP_AFTER_WINDOWS = ok("The ESP at /boot/efi is sda1 on the internal drive, 251.6 MiB free.");
const LogLine HOLDS_GRUB = ok("The ESP holds: GRUB (EFI/ubuntu).");
const LogLine HOLDS_GRUB_WINDOWS = ok("The ESP holds: GRUB (EFI/ubuntu), Windows Boot Manager (EFI/Microsoft).");
const LogLine UBUNTU_PRESENT = ok("Boot0001 ubuntu → internal ESP (sda1), \\EFI\\ubuntu\\grubx64.efi present");
const LogLine USBSYS_PRESENT = ok("Boot0002 usbsys → internal ESP (sda1), \\EFI\\usbsys\\grubx64.efi present");
const LogLine WINDOWS_PRESENT =
    ok("Boot0006 Windows Boot Manager → internal ESP (sda1), \\EFI\\Microsoft\\Boot\\bootmgfw.efi present");
const LogLine MINT_FIRST = ok("Boot0001 ubuntu boots first: Mint on the internal drive.");
const LogLine WINDOWS_FIRST = warn("Windows Boot Manager (Boot0006) boots first, before ubuntu (Boot0001): the "
                                   "machine starts Windows without showing the GRUB menu, as after a Windows update. "
                                   "→ press 6 and enter 0001,0006,0002,0000,0003,0004,0005");
const LogLine SECURE_BOOT_OFF = ok("Secure Boot is off.");
// These machines' roots hold no GRUB settings files and no os-prober.
const LogLine NO_WINDOWS_IN_MENU =
    warn("Windows is on this machine (the firmware entry Boot0006 Windows Boot Manager, "
         "EFI/Microsoft/Boot/bootmgfw.efi on the ESP), but the GRUB menu has no Windows entry: os-prober is not "
         "installed; os-prober is switched off (GRUB_DISABLE_OS_PROBER is not set, and since GRUB 2.06 that means "
         "off). → install it (sudo apt install os-prober), then press 1 again.");
const LogLine NO_WINDOWS_IN_MENU_ESP_ONLY =
    warn("Windows is on this machine (EFI/Microsoft/Boot/bootmgfw.efi on the ESP), but the GRUB menu has no Windows "
         "entry: os-prober is not installed; os-prober is switched off (GRUB_DISABLE_OS_PROBER is not set, and since "
         "GRUB 2.06 that means off). → install it (sudo apt install os-prober), then press 1 again.");
const LogLine SCRIPTS_OWNED = ok("Every script in /etc/grub.d belongs to a package.");
const LogLine NOTHING_WRONG = ok("Nothing wrong found: this machine should start the GRUB menu.");
// The Windows-first captures started Mint through its entry while Windows is first.
const LogLine PICKED_BY_HAND =
    warn("This start came from Boot0001 ubuntu, but the firmware's boot order begins with Boot0006 Windows Boot "
         "Manager: Mint was picked by hand in the firmware's boot menu, or the order was changed since this start. If "
         "you had put Mint first (button 6) before this start, this firmware did not keep that order. → put Mint "
         "first in the firmware's own set-up screen as well: some firmware keeps only an order set there.");
// The USB captures' fallback loader stands in as "MZ" alone.
const LogLine FALLBACK_UNRECOGNISED =
    ok("The ESP's fallback loader EFI/BOOT/BOOTX64.EFI is neither shim, GRUB nor Windows Boot Manager.");
// The captures hold no /var/cache/debconf/config.dat: on a USB system that is said last.
const LogLine GRUB_ANSWERS_UNREAD =
    warn("The GRUB package's answers could not be read (/var/cache/debconf/config.dat: No such file or directory), so "
         "what GRUB updates on this USB system do was not checked.");

class SummaryOfState : public ::testing::TestWithParam<StateCase> {};

TEST_P(SummaryOfState, GivesExactlyItsFindings)
{
    ScenarioMachine m;
    build_captured_state(m, QString::fromUtf8(GetParam().state), GetParam().uefi);
    EXPECT_EQ(summary_findings(gather_machine_facts(m.machine(1000).root)), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Captured, SummaryOfState,
    ::testing::Values(
        StateCase{"healthy-internal",
                  true,
                  {RUNNING_INTERNAL, UEFI, ESP_BEFORE_WINDOWS, HOLDS_GRUB, UBUNTU_PRESENT, USBSYS_PRESENT, MINT_FIRST,
                   SECURE_BOOT_OFF, SCRIPTS_OWNED, NOTHING_WRONG}},
        StateCase{"foreign-script",
                  true,
                  {RUNNING_INTERNAL, UEFI, ESP_BEFORE_WINDOWS, HOLDS_GRUB, UBUNTU_PRESENT, USBSYS_PRESENT, MINT_FIRST,
                   SECURE_BOOT_OFF,
                   warn("Scripts in /etc/grub.d that no package owns: 42_foreign. → press 7 to move them to a backup "
                        "(unless you added them yourself).")}},
        StateCase{"windows-first",
                  true,
                  {RUNNING_INTERNAL, UEFI, ESP_AFTER_WINDOWS, HOLDS_GRUB_WINDOWS, UBUNTU_PRESENT, USBSYS_PRESENT,
                   WINDOWS_PRESENT, WINDOWS_FIRST, SECURE_BOOT_OFF, NO_WINDOWS_IN_MENU, SCRIPTS_OWNED, PICKED_BY_HAND}},
        StateCase{"entry-file-missing",
                  true,
                  {RUNNING_INTERNAL, UEFI, ESP_AFTER_WINDOWS, HOLDS_GRUB_WINDOWS, UBUNTU_PRESENT,
                   warn("Boot0002 usbsys → internal ESP (sda1), but \\EFI\\usbsys\\grubx64.efi is missing there: a "
                        "stale entry that cannot boot. → harmless while it does not boot first (see the boot order "
                        "below)."),
                   WINDOWS_PRESENT, WINDOWS_FIRST, SECURE_BOOT_OFF, NO_WINDOWS_IN_MENU, SCRIPTS_OWNED, PICKED_BY_HAND}},
        StateCase{"ubuntu-entry-missing",
                  true,
                  {RUNNING_INTERNAL, UEFI, ESP_AFTER_WINDOWS, HOLDS_GRUB_WINDOWS, USBSYS_PRESENT, WINDOWS_PRESENT,
                   err("The firmware has no \"ubuntu\" entry for Mint on the internal drive, so it cannot start GRUB "
                       "from there. → press 4 from the internal Mint (it creates the entry)."),
                   SECURE_BOOT_OFF, NO_WINDOWS_IN_MENU, SCRIPTS_OWNED}},
        StateCase{"usb-mounts-internal-esp",
                  true,
                  {RUNNING_USB, UEFI, RESCUE_FROM_USB, BOOT_PATH_FROM_USB, ESP_AFTER_WINDOWS, HOLDS_GRUB_WINDOWS,
                   warn("This USB system mounts the internal drive's ESP at /boot/efi, so it boots only on this "
                        "machine. → press 5 (it switches /etc/fstab to the USB drive's own ESP), then press 5 again."),
                   UBUNTU_PRESENT, USBSYS_PRESENT, USBSYS_FIRST, SECURE_BOOT_OFF, NO_WINDOWS_IN_MENU_ESP_ONLY,
                   SCRIPTS_OWNED, GRUB_ANSWERS_UNREAD}},
        StateCase{"usb-selfboot-current",
                  true,
                  {RUNNING_USB, UEFI, RESCUE_FROM_USB, BOOT_PATH_FROM_USB, ESP_ON_USB, HOLDS_FALLBACK,
                   ok("The USB drive's fallback loader is as new as GRUB's modules."), UBUNTU_UNCHECKED,
                   USBSYS_UNCHECKED, USBSYS_FIRST, SECURE_BOOT_OFF, SCRIPTS_OWNED, GRUB_ANSWERS_UNREAD,
                   FALLBACK_UNRECOGNISED}},
        // The same machine with its root in LVM on LUKS: still a USB system.
        StateCase{"usb-lvm-on-luks",
                  true,
                  {ok("The running system is on an external USB drive (mapper/vgmint-root on sdb)."), UEFI,
                   RESCUE_FROM_USB, BOOT_PATH_FROM_USB, ESP_ON_USB, HOLDS_FALLBACK,
                   ok("The USB drive's fallback loader is as new as GRUB's modules."), UBUNTU_UNCHECKED,
                   USBSYS_UNCHECKED, USBSYS_FIRST, SECURE_BOOT_OFF, SCRIPTS_OWNED, GRUB_ANSWERS_UNREAD,
                   FALLBACK_UNRECOGNISED}},
        StateCase{"usb-selfboot-stale",
                  true,
                  {RUNNING_USB, UEFI, RESCUE_FROM_USB, BOOT_PATH_FROM_USB, ESP_ON_USB, HOLDS_FALLBACK,
                   warn("The USB drive's fallback loader (EFI/BOOT/BOOTX64.EFI) is older than GRUB's modules in "
                        "/boot/grub/x86_64-efi: after the GRUB upgrade the drive may no longer boot. → press 5 again."),
                   UBUNTU_UNCHECKED, USBSYS_UNCHECKED, USBSYS_FIRST, SECURE_BOOT_OFF, SCRIPTS_OWNED,
                   GRUB_ANSWERS_UNREAD, FALLBACK_UNRECOGNISED}},
        // Buttons 4 and 7 refuse to run from a USB system: its advice names the way that works.
        StateCase{"usb-foreign-script",
                  true,
                  {RUNNING_USB, UEFI, RESCUE_FROM_USB, BOOT_PATH_FROM_USB, ESP_ON_USB, HOLDS_FALLBACK,
                   ok("The USB drive's fallback loader is as new as GRUB's modules."), UBUNTU_UNCHECKED,
                   USBSYS_UNCHECKED, USBSYS_FIRST, SECURE_BOOT_OFF,
                   warn("Scripts in /etc/grub.d that no package owns: 42_foreign. → unless you added them yourself, "
                        "move them out of /etc/grub.d by hand (button 7 runs only from the internal Mint), then press "
                        "3."),
                   GRUB_ANSWERS_UNREAD, FALLBACK_UNRECOGNISED}},
        StateCase{"usb-ubuntu-loader-missing",
                  true,
                  {RUNNING_USB, UEFI, RESCUE_FROM_USB, BOOT_PATH_FROM_USB, ESP_AFTER_WINDOWS,
                   ok("The ESP holds: Windows Boot Manager (EFI/Microsoft)."),
                   warn("This USB system mounts the internal drive's ESP at /boot/efi, so it boots only on this "
                        "machine. → press 5 (it switches /etc/fstab to the USB drive's own ESP), then press 5 again."),
                   err("Boot0001 ubuntu → internal ESP (sda1), but \\EFI\\ubuntu\\grubx64.efi is missing there: this "
                       "entry cannot boot. → press 4, which from here repairs the internal Mint through a chroot (it "
                       "reinstalls GRUB and renews the entry)."),
                   USBSYS_PRESENT, USBSYS_FIRST, SECURE_BOOT_OFF,
                   warn("Windows is on this machine (EFI/Microsoft/Boot/bootmgfw.efi on the ESP), but the GRUB menu "
                        "has no Windows entry: os-prober is not installed; os-prober is switched off "
                        "(GRUB_DISABLE_OS_PROBER is not set, and since GRUB 2.06 that means off). → install it (sudo "
                        "apt install os-prober), then press 1 again."),
                   SCRIPTS_OWNED, GRUB_ANSWERS_UNREAD}},
        StateCase{"secure-boot-on",
                  true,
                  {RUNNING_INTERNAL, UEFI, ESP_BEFORE_WINDOWS, HOLDS_GRUB, UBUNTU_PRESENT, USBSYS_PRESENT, MINT_FIRST,
                   ok("Secure Boot is on."),
                   // The capture holds neither the SBAT level, nor the db, nor the signed packages.
                   warn("The firmware's SBAT revocation level could not be read (the firmware has no SbatLevelRT "
                        "variable, which shim sets as it starts), so no boot loader was checked against it."),
                   warn("The signed boot loaders are not installed: shim-signed (/usr/lib/shim/shimx64.efi.signed is "
                        "missing) and grub-efi-amd64-signed (/usr/lib/grub/x86_64-efi-signed/grubx64.efi.signed is "
                        "missing). A GRUB install would put in place a GRUB that this firmware does not start, so "
                        "buttons 4, 5, 7 and 8 refuse. → sudo apt install shim-signed grub-efi-amd64-signed."),
                   warn("The firmware's db could not be read (the firmware has no db variable), so whether it holds "
                        "the Microsoft UEFI CA 2023 was not checked."),
                   SCRIPTS_OWNED}},
        StateCase{"entry-disk-detached",
                  true,
                  {RUNNING_INTERNAL, UEFI, ESP_BEFORE_WINDOWS, HOLDS_GRUB, UBUNTU_PRESENT, USBSYS_PRESENT,
                   warn("Boot0007 old-usb → a partition that is not attached (stale, unless that drive is unplugged "
                        "now). → plug that drive in, or leave it: the firmware skips it."),
                   MINT_FIRST, SECURE_BOOT_OFF, SCRIPTS_OWNED}},
        StateCase{"no-uefi",
                  false,
                  {RUNNING_INTERNAL,
                   err("Not booted through UEFI (legacy BIOS mode): the UEFI boot loader and the firmware's boot "
                       "entries cannot be managed from here. → restart, open the firmware's boot menu and pick this "
                       "drive's UEFI entry."),
                   ESP_BEFORE_WINDOWS, HOLDS_GRUB, SCRIPTS_OWNED}}),
    [](const ::testing::TestParamInfo<StateCase> &param_info) {
        std::string name = param_info.param.state;
        for (char &c : name)
            if (c == '-')
                c = '_';
        return name;
    });

// The foreign-script machine whose package database lost grub-common's file
// list: the host's real dpkg, on a copy of its database, then calls every
// script unowned, the stock ones too. No "press 7" may follow from that.
TEST(DiagnoseSummaryFindings, DamagedPackageDatabaseIsReportedNotGuessed)
{
    DpkgDatabaseCopy database({QStringLiteral("grub-common")});
    if (!QFile::exists(QStringLiteral("/usr/bin/dpkg")) || !database.complete())
        GTEST_SKIP() << "needs dpkg and grub-common on the host";
    ASSERT_TRUE(database.remove_files_list(QStringLiteral("grub-common")));
    ScenarioMachine m;
    build_captured_state(m, QStringLiteral("foreign-script"), true);
    m.stub_script(QStringLiteral("dpkg"), database.wrapper_script());

    const QList<LogLine> lines = summary_findings(gather_machine_facts(m.machine(1000).root));
    EXPECT_EQ(lines, (QList<LogLine>{
                         RUNNING_INTERNAL, UEFI, ESP_BEFORE_WINDOWS, HOLDS_GRUB, UBUNTU_PRESENT, USBSYS_PRESENT,
                         MINT_FIRST, SECURE_BOOT_OFF,
                         warn("The owners of the scripts in /etc/grub.d could not be read, so no script is called "
                              "foreign: dpkg -S printed a warning or an error besides its answer (dpkg said: "
                              "dpkg-query: warning: files list file for package 'grub-common' missing; assuming "
                              "package has no files currently installed). → repair the package database (a missing "
                              "files list comes back when its package is reinstalled with apt install --reinstall), "
                              "then press 1 again.")}));
    for (const LogLine &line : lines)
        EXPECT_FALSE(line.text.contains(QLatin1String("press 7"))) << line.text.toStdString();
}

// A normal user cannot look inside an ESP mounted with umask=0077: the files
// it could not see are not reported missing.
TEST(DiagnoseSummaryFindings, AnEspOnlyRootCanReadIsNotReportedEmpty)
{
    const LogLine unreadable = warn("Only root can read the files on the ESP at /boot/efi, so its boot loaders were "
                                    "not checked. → for a full check, start Ostrel as root (sudo ostrel in a "
                                    "terminal) and press 1.");
    const struct {
        const char *state;
        QList<LogLine> lines;
    } cases[] = {
        {"usb-mounts-internal-esp",
         {RUNNING_USB, UEFI, RESCUE_FROM_USB, BOOT_PATH_FROM_USB, ESP_AFTER_WINDOWS, unreadable,
          warn("This USB system mounts the internal drive's ESP at /boot/efi, so it boots only on this machine. → "
               "press 5 (it switches /etc/fstab to the USB drive's own ESP), then press 5 again."),
          ok("Boot0001 ubuntu → internal ESP (sda1), \\EFI\\ubuntu\\grubx64.efi (not checked: only root can read "
             "that ESP)"),
          ok("Boot0002 usbsys → internal ESP (sda1), \\EFI\\usbsys\\grubx64.efi (not checked: only root can read "
             "that ESP)"),
          USBSYS_FIRST, SECURE_BOOT_OFF, NO_WINDOWS_IN_MENU_ESP_ONLY, SCRIPTS_OWNED, GRUB_ANSWERS_UNREAD}},
        {"usb-selfboot-current",
         {RUNNING_USB, UEFI, RESCUE_FROM_USB, BOOT_PATH_FROM_USB, ESP_ON_USB, unreadable, UBUNTU_UNCHECKED,
          USBSYS_UNCHECKED, USBSYS_FIRST, SECURE_BOOT_OFF, SCRIPTS_OWNED, GRUB_ANSWERS_UNREAD}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.state);
        ScenarioMachine m;
        build_captured_state(m, QString::fromUtf8(c.state), true);
        MachineFacts facts = gather_machine_facts(m.machine(1000).root);
        ASSERT_TRUE(facts.esp_readable);
        facts.esp_readable = false;
        EXPECT_EQ(summary_findings(facts), c.lines);
    }
}

const QList<LogLine> HEALTHY_LINES{RUNNING_INTERNAL, UEFI,       ESP_BEFORE_WINDOWS, HOLDS_GRUB,    UBUNTU_PRESENT,
                                   USBSYS_PRESENT,   MINT_FIRST, SECURE_BOOT_OFF,    SCRIPTS_OWNED, NOTHING_WRONG};

// The same healthy machine, its tools printing what other versions print:
// the findings do not change.
TEST(DiagnoseSummaryFindings, OtherToolVersionsGiveTheSameFindings)
{
    const struct {
        const char *tool;
        const char *fixture;
    } cases[] = {
        // efivar 39: the loader paths without File().
        {"efibootmgr", "efibootmgr/healthy_internal_efivar39.txt"},
        // x-systemd.automount: /boot/efi listed twice, the autofs trigger first.
        {"findmnt", "findmnt/esp_automount.json"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        ScenarioMachine m;
        build_captured_state(m, QStringLiteral("healthy-internal"), true);
        m.stub(QString::fromLatin1(c.tool), tool_output_fixture(QString::fromLatin1(c.fixture)));
        EXPECT_EQ(summary_findings(gather_machine_facts(m.machine(1000).root)), HEALTHY_LINES);
    }
}

struct FailureCase {
    const char *name;
    const char *state;
    std::function<void(ScenarioMachine &)> break_source;
    QList<LogLine> lines;
};

void PrintTo(const FailureCase &c, std::ostream *os)
{
    *os << c.name;
}

const LogLine GRUB_CFG_UNREAD = warn("Whether the GRUB menu offers Windows was not checked: /boot/grub/grub.cfg could "
                                     "not be read (No such file or directory).");

class SummaryWithASourceUnread : public ::testing::TestWithParam<FailureCase> {};

// A source that cannot be read is said to be unread, never taken for an
// empty one, and no advice rests on it; the other findings still show.
TEST_P(SummaryWithASourceUnread, SaysSoAndKeepsTheOtherFindings)
{
    ScenarioMachine m;
    build_captured_state(m, QString::fromUtf8(GetParam().state), true);
    GetParam().break_source(m);
    EXPECT_EQ(summary_findings(gather_machine_facts(m.machine(1000).root)), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SummaryWithASourceUnread,
    ::testing::Values(
        FailureCase{"efibootmgr_missing",
                    "healthy-internal",
                    [](ScenarioMachine &m) { QFile::remove(m.bin_dir() + QStringLiteral("/efibootmgr")); },
                    {RUNNING_INTERNAL, UEFI, ESP_BEFORE_WINDOWS, HOLDS_GRUB,
                     warn("The firmware's boot entries could not be read (efibootmgr is not installed), so the "
                          "\"ubuntu\" entry and the boot order were not checked."),
                     SECURE_BOOT_OFF, SCRIPTS_OWNED}},
        FailureCase{"efibootmgr_fails",
                    "healthy-internal",
                    [](ScenarioMachine &m) {
                        m.stub(QStringLiteral("efibootmgr"), {}, "EFI variables are not supported on this system.\n",
                               2);
                    },
                    {RUNNING_INTERNAL, UEFI, ESP_BEFORE_WINDOWS, HOLDS_GRUB,
                     warn("The firmware's boot entries could not be read (efibootmgr -v exited with status 2, saying: "
                          "EFI variables are not supported on this system.), so the \"ubuntu\" entry and the boot "
                          "order were not checked."),
                     SECURE_BOOT_OFF, SCRIPTS_OWNED}},
        FailureCase{"findmnt_fails",
                    "healthy-internal",
                    [](ScenarioMachine &m) {
                        m.stub(QStringLiteral("findmnt"), {}, "findmnt: can't read /proc/self/mountinfo\n", 1);
                    },
                    {UEFI,
                     warn("The mount table could not be read (findmnt -J -o TARGET,SOURCE,FSTYPE exited with status "
                          "1, saying: findmnt: can't read /proc/self/mountinfo), so where the running system and the "
                          "ESP are was not checked."),
                     ok("Boot0001 ubuntu → internal ESP (sda1), \\EFI\\ubuntu\\grubx64.efi (not checked: the mount "
                        "table could not be read)"),
                     ok("Boot0002 usbsys → internal ESP (sda1), \\EFI\\usbsys\\grubx64.efi (not checked: the mount "
                        "table could not be read)"),
                     MINT_FIRST, SECURE_BOOT_OFF, SCRIPTS_OWNED}},
        FailureCase{"lsblk_fails",
                    "healthy-internal",
                    [](ScenarioMachine &m) {
                        // The root's ancestry still answers; the list of all devices does not.
                        m.stub_script(QStringLiteral("lsblk"),
                                      "case \"$*\" in *PARTUUID*) echo 'lsblk: cannot open /sys/dev/block' >&2; exit "
                                      "32 ;; esac\n/bin/cat " +
                                          QFile::encodeName(captured_state_dir(QStringLiteral("healthy-internal"))) +
                                          "ancestry-root.json\n");
                    },
                    {RUNNING_INTERNAL,
                     warn("The block devices could not be read (lsblk -J -b -o "
                          "PATH,PKNAME,TYPE,TRAN,FSTYPE,UUID,PARTUUID,PARTTYPE,FSAVAIL,MOUNTPOINT exited with status "
                          "32, saying: lsblk: cannot open /sys/dev/block), so no partition was matched to its drive."),
                     UEFI, ok("The ESP at /boot/efi is sda1 on a drive that was not identified."), HOLDS_GRUB,
                     ok("Boot0001 ubuntu → \\EFI\\ubuntu\\grubx64.efi (not checked: the block devices could not be "
                        "read)"),
                     ok("Boot0002 usbsys → \\EFI\\usbsys\\grubx64.efi (not checked: the block devices could not be "
                        "read)"),
                     MINT_FIRST, SECURE_BOOT_OFF, SCRIPTS_OWNED,
                     warn("Whether a partition is encrypted with BitLocker was not checked (the block devices could "
                          "not be read).")}},
        FailureCase{"grub_cfg_missing",
                    "windows-first",
                    [](ScenarioMachine &m) { QFile::remove(m.root_path(QStringLiteral("/boot/grub/grub.cfg"))); },
                    {RUNNING_INTERNAL, UEFI, ESP_AFTER_WINDOWS, HOLDS_GRUB_WINDOWS, UBUNTU_PRESENT, USBSYS_PRESENT,
                     WINDOWS_PRESENT, WINDOWS_FIRST, SECURE_BOOT_OFF, GRUB_CFG_UNREAD, SCRIPTS_OWNED, PICKED_BY_HAND}},
        FailureCase{"secure_boot_variable_short",
                    "healthy-internal",
                    [](ScenarioMachine &m) {
                        m.write_file(QStringLiteral(
                                         "/sys/firmware/efi/efivars/SecureBoot-8be4df61-93ca-11d2-aa0d-00e098032b8c"),
                                     QByteArray("\x06\x00\x00\x00", 4));
                    },
                    {RUNNING_INTERNAL, UEFI, ESP_BEFORE_WINDOWS, HOLDS_GRUB, UBUNTU_PRESENT, USBSYS_PRESENT, MINT_FIRST,
                     warn("Whether Secure Boot is on could not be read (the variable holds no value)."),
                     warn("Whether the firmware refuses the boot loaders (SBAT revocations, its db) was not checked, "
                          "since whether Secure Boot is on could not be read."),
                     SCRIPTS_OWNED}}),
    [](const ::testing::TestParamInfo<FailureCase> &param_info) { return std::string(param_info.param.name); });

// A package survey that hangs costs its own finding only.
TEST(DiagnoseSummaryFindings, ASlowDpkgLeavesTheOtherFindings)
{
    // Long enough for the stubs that do answer, even under a sanitizer on a busy machine.
    const std::chrono::milliseconds saved = query_timeout();
    set_query_timeout(std::chrono::milliseconds(3000));
    ScenarioMachine m;
    build_captured_state(m, QStringLiteral("healthy-internal"), true);
    m.stub_script(QStringLiteral("dpkg"), "exec /bin/sleep 30\n");
    const QList<LogLine> lines = diagnose_summary(m.machine(1000).root).lines;
    set_query_timeout(saved);

    ASSERT_FALSE(lines.isEmpty());
    // Every finding of the healthy machine but the scripts' (and so not "Nothing wrong found").
    EXPECT_EQ(lines.mid(0, lines.size() - 1), (QList<LogLine>{{summary_header(), QStringLiteral("cmd")},
                                                              RUNNING_INTERNAL,
                                                              UEFI,
                                                              ESP_BEFORE_WINDOWS,
                                                              HOLDS_GRUB,
                                                              UBUNTU_PRESENT,
                                                              USBSYS_PRESENT,
                                                              MINT_FIRST,
                                                              SECURE_BOOT_OFF}));
    const LogLine &scripts = lines.last();
    EXPECT_EQ(scripts.tag, QStringLiteral("warn"));
    EXPECT_TRUE(scripts.text.startsWith(QStringLiteral("The owners of the scripts in /etc/grub.d were not checked "
                                                       "(dpkg -S ")))
        << scripts.text.toStdString();
    EXPECT_TRUE(scripts.text.endsWith(QStringLiteral(" did not answer within 3 seconds), so no script is called "
                                                     "foreign.\n")))
        << scripts.text.toStdString();
}

// efibootmgr 17 ends no line where it complains on standard error: the next
// entry is kept and no complaint becomes part of a label.
TEST(DiagnoseSummaryFindings, EfibootmgrComplaintsStayOutOfTheEntries)
{
    ScenarioMachine m;
    build_captured_state(m, QStringLiteral("healthy-internal"), true);
    m.stub(QStringLiteral("efibootmgr"),
           tool_output_fixture(QStringLiteral("efibootmgr/could_not_parse_glued.stdout.txt")),
           tool_output_fixture(QStringLiteral("efibootmgr/could_not_parse_glued.stderr.txt")));
    const MachineFacts facts = gather_machine_facts(m.machine(1000).root);
    EXPECT_FALSE(facts.firmware_unreadable);
    QStringList labels;
    for (const FirmwareEntry &entry : facts.firmware.entries)
        labels.append(entry.num + QLatin1Char(' ') + entry.label);
    EXPECT_EQ(labels, QStringList({"0000 Windows Boot Manager", "0002 win"}));
}

// Windows on an MBR disk: its entry names the partition as lsblk does, so it
// is placed instead of being taken for one of the firmware's own.
TEST(DiagnoseSummaryFindings, AnEntryOnAnMbrPartitionIsPlaced)
{
    MachineFacts facts;
    facts.uefi = true;
    facts.firmware = parse_efibootmgr_listing(
        QString::fromUtf8(tool_output_fixture(QStringLiteral("efibootmgr/lenovo_mbr_windows_fwupd.txt"))));
    const QString esp_type = QStringLiteral("c12a7328-f81f-11d2-ba4b-00a0c93ec93b");
    facts.devices = {
        {"/dev/sda", "/dev/sda", "disk", "sata", "", "", "", std::nullopt, ""},
        {"/dev/sda1", "/dev/sda", "part", "sata", "vfat", "6132549e-01", "0xef", std::nullopt, ""},
        {"/dev/nvme0n1p1", "/dev/nvme0n1", "part", "nvme", "vfat", "2989a0f8-e599-4c08-ab9f-e4148fc98c7c", esp_type,
         std::nullopt, ""},
    };
    const QList<LogLine> lines = summary_findings(facts);
    // 0xef is the ESP's type on an MBR disk.
    EXPECT_TRUE(lines.contains(ok("Boot0000 Windows Boot Manager → internal ESP (sda1), "
                                  "\\EFI\\Microsoft\\Boot\\bootmgfw.efi (not checked: that ESP is not mounted)")));
    EXPECT_TRUE(lines.contains(ok("Boot0001 ubuntu boots first: Mint on the internal drive.")));
}

// An entry whose device path names no loader file: said so once, with no
// empty file name in the sentence.
TEST(DiagnoseSummaryFindings, AnEntryWithoutAFileIsToldPlainly)
{
    const struct {
        const char *state;
        LogLine line;
    } cases[] = {
        {"healthy-internal", ok("Boot0001 ubuntu → internal ESP (sda1) (the entry names no file)")},
        {"usb-selfboot-current", ok("Boot0001 ubuntu → internal ESP (sda1) (not checked: that ESP is not mounted)")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.state);
        ScenarioMachine m;
        build_captured_state(m, QString::fromUtf8(c.state), true);
        MachineFacts facts = gather_machine_facts(m.machine(1000).root);
        ASSERT_EQ(facts.firmware.entries.at(1).num, QStringLiteral("0001"));
        facts.firmware.entries[1].file.reset();
        EXPECT_TRUE(summary_findings(facts).contains(c.line));
    }
}

TEST(DiagnoseSummaryFindings, AGrubLoaderThatIsNoEfiProgramIsDamaged)
{
    ScenarioMachine m;
    build_captured_state(m, QStringLiteral("ubuntu-entry-missing"), true);
    m.write_file(QStringLiteral("/boot/efi/EFI/ubuntu/grubx64.efi"), "this is not an EFI program\n");
    const QList<LogLine> lines = summary_findings(gather_machine_facts(m.machine(1000).root));
    EXPECT_TRUE(lines.contains(err("EFI/ubuntu/grubx64.efi on the ESP is damaged (it is not an EFI program), so the "
                                   "firmware cannot start GRUB from it. → press 4.")));
    EXPECT_TRUE(lines.contains(HOLDS_GRUB_WINDOWS)); // still there, only damaged
}

TEST(DiagnoseSummaryParsers, EfibootmgrEntriesWithAndWithoutPartitions)
{
    const FirmwareBoot boot =
        parse_efibootmgr_listing(QString::fromUtf8(captured_file(QStringLiteral("windows-first"), "efibootmgr-v.txt")));
    EXPECT_EQ(boot.current, QStringLiteral("0001"));
    EXPECT_EQ(boot.order, QStringList({"0006", "0001", "0002", "0000", "0003", "0004", "0005"}));
    ASSERT_EQ(boot.entries.size(), 7);
    const QString esp = QStringLiteral("6754ec72-8379-4089-bf78-57a19e032f7c");
    EXPECT_EQ(boot.entries.at(1),
              (FirmwareEntry{"0001", true, "ubuntu", esp, QStringLiteral("\\EFI\\ubuntu\\grubx64.efi")}));
    EXPECT_EQ(boot.entries.at(4),
              (FirmwareEntry{"0004", true, "UEFI QEMU HARDDISK QM00001", std::nullopt, std::nullopt}));
    EXPECT_EQ(boot.entries.at(6), (FirmwareEntry{"0006", true, "Windows Boot Manager", esp,
                                                 QStringLiteral("\\EFI\\Microsoft\\Boot\\bootmgfw.efi")}));
}

TEST(DiagnoseSummaryParsers, LsblkFlatAndTreeGiveTheSameDisks)
{
    // The captured list is flat (PKNAME); lsblk prints a tree on other versions.
    const QList<BlockDevice> flat = parse_lsblk_json(captured_file(QStringLiteral("healthy-internal"), "lsblk.json"));
    const QByteArray tree = R"({"blockdevices": [
        {"path": "/dev/sdb", "pkname": null, "type": "disk", "tran": "usb", "partuuid": null, "fsavail": null,
         "children": [{"path": "/dev/sdb2", "pkname": "sdb", "type": "part", "tran": null,
                       "partuuid": "4CC9F899-0352-4899-BFD4-496FDEDC891F", "fsavail": "2549882880",
                       "mountpoint": "/",
                       "children": [{"path": "/dev/mapper/root", "pkname": "sdb2", "type": "crypt"}]}]}]})";
    const QList<BlockDevice> nested = parse_lsblk_json(tree);
    ASSERT_EQ(nested.size(), 3);
    EXPECT_EQ(nested.at(1).partuuid, QStringLiteral("4cc9f899-0352-4899-bfd4-496fdedc891f"));
    EXPECT_EQ(nested.at(1).fsavail, 2549882880);
    for (const BlockDevice &device : nested) {
        EXPECT_EQ(device.disk, QStringLiteral("/dev/sdb")) << device.path.toStdString();
        EXPECT_EQ(device.transport, QStringLiteral("usb")) << device.path.toStdString();
    }
    const auto sda1 =
        std::find_if(flat.begin(), flat.end(), [](const BlockDevice &d) { return d.path == "/dev/sda1"; });
    ASSERT_NE(sda1, flat.end());
    EXPECT_EQ(sda1->disk, QStringLiteral("/dev/sda"));
    EXPECT_EQ(sda1->transport, QStringLiteral("sata"));
    EXPECT_EQ(sda1->fsavail, 264000512);
    EXPECT_EQ(sda1->mountpoint, QStringLiteral("/boot/efi"));
}

TEST(DiagnoseSummaryParsers, FindmntSourcesAndSecureBootBytes)
{
    const QByteArray json = captured_file(QStringLiteral("usb-mounts-internal-esp"), "findmnt.json");
    EXPECT_EQ(parse_findmnt_source(json, QStringLiteral("/")), QStringLiteral("/dev/sdb2"));
    EXPECT_EQ(parse_findmnt_source(json, QStringLiteral("/boot/efi")), QStringLiteral("/dev/sda1"));
    EXPECT_EQ(parse_findmnt_source(json, QStringLiteral("/mnt/none")), std::nullopt);
    EXPECT_EQ(parse_findmnt_source(R"({"filesystems": [{"target": "/", "source": "/dev/sda2[/@]"}]})", "/"),
              QStringLiteral("/dev/sda2"));

    const struct {
        QByteArray bytes;
        std::optional<bool> on;
    } cases[] = {
        {QByteArray("\x06\x00\x00\x00\x01", 5), true},
        {QByteArray("\x06\x00\x00\x00\x00", 5), false},
        {QByteArray("\x06\x00\x00\x00", 4), std::nullopt},
        {QByteArray(), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parse_secure_boot(c.bytes), c.on) << c.bytes.toHex().toStdString();
}

TEST(DiagnoseSummaryFindings, SmallEspAndStaleUsbFallback)
{
    MachineFacts facts;
    facts.uefi = false;
    facts.root_source = QStringLiteral("/dev/sdb2");
    facts.root_stack = {{"/dev/sdb2"}, {{"/dev/sdb", "usb"}}};
    facts.esp_source = QStringLiteral("/dev/sdb1");
    facts.devices = {
        {"/dev/sdb1", "/dev/sdb", "part", "usb", "vfat", "aa", "c12a7328-f81f-11d2-ba4b-00a0c93ec93b", 3 * 1024 * 1024,
         "/boot/efi"},
        {"/dev/sdb2", "/dev/sdb", "part", "usb", "ext4", "bb", "x", std::nullopt, "/"},
    };
    facts.fallback_mtime = 1000;
    facts.newest_module_mtime = 3000;
    const QList<LogLine> lines = summary_findings(facts);
    EXPECT_TRUE(lines.contains(warn("The ESP at /boot/efi (sdb1, on the external USB drive) has only 3.0 MiB free, too "
                                    "little for a GRUB install. → make room on it before pressing 4, 5, 7 or 8.")));
    EXPECT_TRUE(lines.contains(warn("The USB drive's fallback loader (EFI/BOOT/BOOTX64.EFI) is older than GRUB's "
                                    "modules in /boot/grub/x86_64-efi: after the GRUB upgrade the drive may no longer "
                                    "boot. → press 5 again.")));
    // Written in the same run: FAT's two-second steps can show the loader up to 1.99 s older.
    for (const qint64 fallback : {3000, 1001, 4000}) {
        facts.fallback_mtime = fallback;
        EXPECT_TRUE(
            summary_findings(facts).contains(ok("The USB drive's fallback loader is as new as GRUB's modules.")))
            << fallback;
    }
    facts.fallback_mtime.reset();
    EXPECT_TRUE(summary_findings(facts).contains(warn("The USB drive's ESP has no fallback loader "
                                                      "(EFI/BOOT/BOOTX64.EFI), so other machines cannot boot it. → "
                                                      "press 5.")));
}

// The Windows-first machine with the disk of a captured BitLocker laptop beside
// it: Diagnose says so, and its advice to press 6 carries the same caution.
TEST(DiagnoseSummaryFindings, BitLockerIsToldAndCautionsTheBootOrderAdvice)
{
    ScenarioMachine m;
    build_captured_state(m, QStringLiteral("windows-first"), true);
    MachineFacts facts = gather_machine_facts(m.machine(1000).root);
    facts.devices += parse_lsblk_json(lsblk_f_as_json(tool_output_fixture("bitlocker/bitlocker_nvme_asus.txt")));
    const QList<LogLine> lines = summary_findings(facts);
    LogLine cautioned = WINDOWS_FIRST;
    cautioned.text.chop(1);
    cautioned.text += ". Before that: nvme0n1p3 is encrypted with BitLocker, so have the recovery key at hand and "
                      "suspend BitLocker in Windows first.\n";
    EXPECT_EQ(lines, (QList<LogLine>{
                         RUNNING_INTERNAL, UEFI, ESP_AFTER_WINDOWS, HOLDS_GRUB_WINDOWS, UBUNTU_PRESENT, USBSYS_PRESENT,
                         WINDOWS_PRESENT, cautioned, SECURE_BOOT_OFF, NO_WINDOWS_IN_MENU, SCRIPTS_OWNED, PICKED_BY_HAND,
                         warn("nvme0n1p3 is encrypted with BitLocker: a change to how this machine starts (buttons 4 "
                              "to 8) can make Windows ask for its BitLocker recovery key at the next start. → before "
                              "pressing them, have the recovery key at hand and suspend BitLocker in Windows "
                              "(\"Suspend protection\" in Windows' BitLocker settings).")}));

    // Windows on plain NTFS: nothing to say.
    facts.devices = parse_lsblk_json(lsblk_f_as_json(tool_output_fixture("bitlocker/plain_ntfs_nvme.txt")));
    for (const LogLine &line : summary_findings(facts))
        EXPECT_FALSE(line.text.contains(QLatin1String("BitLocker"))) << line.text.toStdString();

    // Unknown is not absent: the caution stays, conditional.
    facts.devices.clear();
    facts.devices_unreadable = QStringLiteral("lsblk is not installed");
    const QList<LogLine> unread = summary_findings(facts);
    EXPECT_TRUE(std::any_of(unread.begin(), unread.end(), [](const LogLine &line) {
        return line.text.contains(QStringLiteral("→ press 6 and enter")) &&
               line.text.endsWith(QStringLiteral(". Before that: whether Windows uses BitLocker was not checked; if it "
                                                 "does, have its recovery key at hand and suspend BitLocker in Windows "
                                                 "first.\n"));
    }));
    EXPECT_EQ(unread.last(), warn("Whether a partition is encrypted with BitLocker was not checked (the block devices "
                                  "could not be read)."));
}

// Which loader the ESP's fallback path holds, read from the file itself.
TEST(DiagnoseSummaryFindings, TheFallbackLoaderIsNamed)
{
    QFile pca(
        QStringLiteral(OSTREL_SOURCE_DIR "/tests/fixtures/efi-loaders/microsoft-windows-production-pca-2011.der"));
    ASSERT_TRUE(pca.open(QIODevice::ReadOnly));
    const QByteArray windows = "MZ" + pca.readAll(); // stands in for bootmgfw.efi (see that folder's README)
    const QString bootx64 = QStringLiteral("/boot/efi/EFI/BOOT/BOOTX64.EFI");
    const struct {
        const char *state;
        std::function<void(ScenarioMachine &)> fallback;
        LogLine line;
    } cases[] = {
        {"windows-first", [&](ScenarioMachine &m) { m.write_file(bootx64, windows); },
         warn("The ESP's fallback loader EFI/BOOT/BOOTX64.EFI is Windows Boot Manager, not shim or GRUB: a firmware "
              "that loses or skips the \"ubuntu\" entry starts Windows from it, without the GRUB menu.")},
        {"usb-selfboot-current", [&](ScenarioMachine &m) { m.write_file(bootx64, windows); },
         warn("The ESP's fallback loader EFI/BOOT/BOOTX64.EFI is Windows Boot Manager, not shim or GRUB: a firmware "
              "that loses or skips the \"ubuntu\" entry starts Windows from it, without the GRUB menu. → press 5.")},
        {"usb-selfboot-current", [&](ScenarioMachine &m) { m.write_file(bootx64, "#!/bin/sh\n"); },
         warn("The ESP's fallback loader EFI/BOOT/BOOTX64.EFI is damaged (it is not an EFI program). → press 5.")},
        {"usb-selfboot-current",
         [&](ScenarioMachine &m) {
             QFile::remove(m.root_path(bootx64));
             m.make_dir(bootx64);
         },
         warn("The ESP's fallback loader EFI/BOOT/BOOTX64.EFI could not be read (file to open is a directory), so "
              "which loader it is was not checked.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.text.toStdString());
        ScenarioMachine m;
        build_captured_state(m, QString::fromUtf8(c.state), true);
        c.fallback(m);
        const QList<LogLine> lines = summary_findings(gather_machine_facts(m.machine(1000).root));
        EXPECT_TRUE(lines.contains(c.line));
    }
}

TEST(DiagnoseSummaryFindings, DebiansShimAsTheFallbackLoaderIsNamed)
{
    QFile shim(QStringLiteral("/usr/lib/shim/shimx64.efi.signed"));
    if (!qEnvironmentVariableIsEmpty("OSTREL_DEBIAN_LOADERS"))
        shim.setFileName(qEnvironmentVariable("OSTREL_DEBIAN_LOADERS") + shim.fileName());
    if (!shim.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "needs shim-signed (tests/fixtures/efi-loaders/README)";
    ScenarioMachine m;
    build_captured_state(m, QStringLiteral("usb-selfboot-current"), true);
    m.write_file(QStringLiteral("/boot/efi/EFI/BOOT/BOOTX64.EFI"), shim.readAll());
    const QList<LogLine> lines = summary_findings(gather_machine_facts(m.machine(1000).root));
    EXPECT_TRUE(lines.contains(ok("The ESP's fallback loader EFI/BOOT/BOOTX64.EFI is shim.")));
    EXPECT_FALSE(lines.contains(FALLBACK_UNRECOGNISED));
}

// BootCurrent against BootOrder, on captured listings: only a start through
// the internal Mint's entry while another is first is reported.
TEST(DiagnoseSummaryFindings, AStartThatWasNotTheFirstInTheOrderIsReported)
{
    const struct {
        const char *listing;
        bool reported;
    } cases[] = {
        {"diagnose/windows-first/efibootmgr-v.txt", true},
        {"diagnose/healthy-internal/efibootmgr-v.txt", false},
        // Started from the USB system's own entry.
        {"diagnose/usb-selfboot-current/efibootmgr-v.txt", false},
        // Started from Boot0019, not the ubuntu entry.
        {"efibootmgr/lenovo_t470s_two_ubuntu_mbr.txt", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.listing);
        ScenarioMachine m;
        build_captured_state(m, QStringLiteral("healthy-internal"), true);
        m.stub(QStringLiteral("efibootmgr"), tool_output_fixture(QString::fromLatin1(c.listing)));
        const QList<LogLine> lines = summary_findings(gather_machine_facts(m.machine(1000).root));
        EXPECT_EQ(lines.contains(PICKED_BY_HAND), c.reported);
    }
    // A firmware that names no BootCurrent leaves the question open, and says so.
    ScenarioMachine m;
    build_captured_state(m, QStringLiteral("windows-first"), true);
    MachineFacts facts = gather_machine_facts(m.machine(1000).root);
    facts.firmware.current.reset();
    const QList<LogLine> lines = summary_findings(facts);
    EXPECT_FALSE(lines.contains(PICKED_BY_HAND));
    EXPECT_EQ(lines.last(), warn("The firmware did not say which entry started this boot (efibootmgr lists no "
                                 "BootCurrent), so whether it keeps its boot order was not checked."));
}

} // namespace
