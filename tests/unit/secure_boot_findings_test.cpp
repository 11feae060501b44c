// Diagnose's findings with Secure Boot on: the loaders on the ESPs and those
// a GRUB install would put in place, judged by real revocation levels, and the
// firmware's db read from OVMF's real variable store.

#include <gtest/gtest.h>

#include "probe/efi_signature_list.h"

#include <functional>

#include "diagnosis/secure_boot_findings.h"
#include "probe/sbat.h"
#include "support/qt_printers.h"
#include "support/scenario_machine.h"
#include "support/secure_boot_fixtures.h"

// Readable failures: the tag, then the text.
static void PrintTo(const LogLine &line, std::ostream *os)
{
    *os << line.tag.toStdString() << ": " << line.text.toStdString();
}

namespace {

const char *const WINDOWS = "sbat-level-windows-2024.txt";
const QString ESP_TYPE = QStringLiteral("c12a7328-f81f-11d2-ba4b-00a0c93ec93b");
const QString UPDATE = QStringLiteral("update shim-signed and grub-efi-amd64-signed (sudo apt update, then sudo apt "
                                      "install shim-signed grub-efi-amd64-signed)");

LogLine ok(const QString &text)
{
    return {text + '\n', QStringLiteral("ok")};
}
LogLine warn(const QString &text)
{
    return {text + '\n', QStringLiteral("warn")};
}
LogLine err(const QString &text)
{
    return {text + '\n', QStringLiteral("err")};
}

// The internal disk sda with its ESP sda1, and a USB drive sdb whose ESP sdb1
// is mounted at `usb_esp_mount` ("" when it is not mounted).
QList<BlockDevice> devices(const QString &internal_esp_mount, const QString &usb_esp_mount)
{
    return {{"/dev/sda", "/dev/sda", "disk", "sata", "", "", "", std::nullopt, ""},
            {"/dev/sda1", "/dev/sda", "part", "sata", "vfat", "1", ESP_TYPE, std::nullopt, internal_esp_mount},
            {"/dev/sdb", "/dev/sdb", "disk", "usb", "", "", "", std::nullopt, ""},
            {"/dev/sdb1", "/dev/sdb", "part", "usb", "vfat", "2", ESP_TYPE, std::nullopt, usb_esp_mount}};
}

void put_loader(ScenarioMachine &m, const QString &path, const char *fixture)
{
    m.write_file(path, loader_fixture(QString::fromLatin1(fixture)));
}

// A loader fixture with one header field of 4 bytes set to `value`.
QByteArray edited_loader(const char *fixture, const std::function<void(QByteArray &)> &edit)
{
    QByteArray image = loader_fixture(QString::fromLatin1(fixture));
    edit(image);
    return image;
}

struct FindingsCase {
    const char *name;
    std::function<void(ScenarioMachine &)> build;
    QList<BlockDevice> devices;
    QString esp_source;
    bool running_from_usb;
    QList<LogLine> lines;
};

void PrintTo(const FindingsCase &c, std::ostream *os)
{
    *os << c.name;
}

class SecureBootFindingsOf : public ::testing::TestWithParam<FindingsCase> {};

TEST_P(SecureBootFindingsOf, GivesExactlyItsFindings)
{
    const FindingsCase &c = GetParam();
    ScenarioMachine m;
    c.build(m);
    MachineFacts facts;
    facts.uefi = true;
    facts.secure_boot = true;
    facts.devices = c.devices;
    facts.secure_boot_loaders = gather_secure_boot_loader_facts(m.machine(1000).root, c.devices, c.esp_source);
    QList<LogLine> lines;
    append_secure_boot_loader_findings(lines, facts, c.running_from_usb);
    EXPECT_EQ(lines, c.lines);
}

const LogLine WINDOWS_LEVEL = ok("The firmware's SBAT revocation level is 2024010900: shim 4, grub 3, grub.debian 4.");
const LogLine SOURCES_PASS = ok("The signed shim and GRUB that a GRUB install puts in place (shim-signed, "
                                "grub-efi-amd64-signed) pass the firmware's SBAT revocation level.");
const LogLine DB_WITHOUT_2023 = warn(
    "The firmware's db does not hold the Microsoft UEFI CA 2023 (it holds: Microsoft Windows Production PCA "
    "2011, Microsoft Corporation UEFI CA 2011). Microsoft's 2011 UEFI CA is valid only until June 2026; a shim "
    "signed after that with the 2023 CA alone will not start here. → let an operating system apply Microsoft's db "
    "update: on Linux fwupd's uefi-db update (fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update), or Windows' "
    "own Secure Boot servicing; if Windows uses BitLocker, suspend it first (a change of the db can make it ask for "
    "its "
    "recovery key).");
const LogLine DB_WITH_2023 = ok("The firmware's db holds the Microsoft UEFI CA 2023, which succeeds the 2011 CA, "
                                "valid only until June 2026.");

INSTANTIATE_TEST_SUITE_P(
    Machines, SecureBootFindingsOf,
    ::testing::Values(
        // From the internal Mint: old loaders on both ESPs, the USB drive's mounted at /media.
        FindingsCase{
            "internal_and_usb_esp_revoked",
            [](ScenarioMachine &m) {
                install_secure_boot_state(m, WINDOWS, "shimx64.efi.signed.qz", "grubx64.efi.signed.qz");
                m.write_file(QStringLiteral("/sys/firmware/efi/efivars/db-d719b2cb-3d3a-4596-a3bc-dad00e67656f"),
                             secure_boot_fixture_bytes(QStringLiteral("db-ovmf-ms.bin")));
                put_loader(m, QStringLiteral("/boot/efi/EFI/ubuntu/shimx64.efi"), "shimx64-older.efi.qz");
                put_loader(m, QStringLiteral("/boot/efi/EFI/ubuntu/grubx64.efi"), "grubx64-oldest.efi.qz");
                put_loader(m, QStringLiteral("/media/mint/USB-ESP/EFI/BOOT/BOOTX64.EFI"), "shimx64-older.efi.qz");
                put_loader(m, QStringLiteral("/media/mint/USB-ESP/EFI/BOOT/grubx64.efi"), "grubx64.efi.signed.qz");
            },
            devices(QStringLiteral("/boot/efi"), QStringLiteral("/media/mint/USB-ESP")),
            QStringLiteral("/dev/sda1"),
            false,
            {WINDOWS_LEVEL,
             err("EFI/ubuntu/shimx64.efi on the internal ESP (sda1) will be refused at start-up (SBAT: shim "
                 "generation 3, the firmware requires 4). → " +
                 UPDATE + ", then press 4."),
             err("EFI/ubuntu/grubx64.efi on the internal ESP (sda1) will be refused at start-up (SBAT: grub.debian "
                 "generation 3, the firmware requires 4). → " +
                 UPDATE + ", then press 4."),
             err("EFI/BOOT/BOOTX64.EFI on the USB drive's ESP (sdb1) will be refused at start-up (SBAT: shim "
                 "generation 3, the firmware requires 4). Windows updates apply such revocations without seeing "
                 "systems on USB drives, so other updated machines refuse this drive too. → start the USB system "
                 "(with Secure Boot off for that start), " +
                 UPDATE + " there, then press 5."),
             ok("EFI/BOOT/grubx64.efi on the USB drive's ESP (sdb1) passes the firmware's SBAT revocation level."),
             SOURCES_PASS, DB_WITHOUT_2023,
             ok("EFI/ubuntu/shimx64.efi on the internal ESP (sda1) is signed through Microsoft Corporation UEFI CA "
                "2011, which the firmware's db holds."),
             ok("EFI/BOOT/BOOTX64.EFI on the USB drive's ESP (sdb1) is signed through Microsoft Corporation UEFI CA "
                "2011, which the firmware's db holds.")}},
        // A Secured-core db without the third-party UEFI CA: the shim the next install copies is refused,
        // and so is the one on the ESP.
        FindingsCase{
            "db_without_the_third_party_ca",
            [](ScenarioMachine &m) {
                install_secure_boot_state(m, WINDOWS, "shimx64.efi.signed.qz", "grubx64.efi.signed.qz");
                m.write_file(QStringLiteral("/sys/firmware/efi/efivars/db-d719b2cb-3d3a-4596-a3bc-dad00e67656f"),
                             secure_boot_fixture_bytes(QStringLiteral("db-ovmf-ms-without-uefi-ca.bin")));
                m.write_file(QStringLiteral("/sys/firmware/efi/efivars/KEK-8be4df61-93ca-11d2-aa0d-00e098032b8c"),
                             secure_boot_fixture_bytes(QStringLiteral("kek-ovmf-ms.bin")));
            },
            devices(QString(), QString()),
            QStringLiteral("/dev/sda1"),
            false,
            {WINDOWS_LEVEL, SOURCES_PASS,
             warn("The firmware's db does not hold the Microsoft UEFI CA 2023 (it holds: Microsoft Windows Production "
                  "PCA 2011). Microsoft's 2011 UEFI CA is valid only until June 2026; a shim signed after that with "
                  "the 2023 CA alone will not start here. → let an operating system apply Microsoft's db update: on "
                  "Linux fwupd's uefi-db update (fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update), or "
                  "Windows' own Secure Boot servicing; if Windows uses BitLocker, suspend it first (a change of the "
                  "db can make it ask for its recovery key)."),
             warn("The firmware's KEK does not hold the Microsoft Corporation KEK 2K CA 2023 (it holds: Debian UEFI "
                  "Secure "
                  "Boot (PK/KEK key), Microsoft Corporation KEK CA 2011), so Microsoft's db updates signed with it "
                  "cannot be applied yet. → let an operating system apply Microsoft's KEK update first: on Linux "
                  "fwupd's uefi-kek update (fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update), or Windows' own "
                  "Secure Boot servicing; if Windows uses BitLocker, suspend it first."),
             err("The shim that a GRUB install puts in place (/usr/lib/shim/shimx64.efi.signed, shim-signed) is "
                 "signed through no certificate in the firmware's db, so the firmware would not start it: buttons 4, "
                 "5, 7 and 8 refuse to install it. → allow Microsoft's third-party UEFI CA in the firmware's set-up "
                 "screen, or let an operating system apply Microsoft's db update (fwupdmgr refresh, fwupdmgr "
                 "get-updates, fwupdmgr update), then press 1 again.")}},
        // The dbx judges the package files by their digest: OVMF's lists neither; one that
        // revokes the package GRUB (shim's signed fallback standing for it) refuses it.
        FindingsCase{"dbx_lists_neither",
                     [](ScenarioMachine &m) {
                         install_secure_boot_state(m, WINDOWS, "shimx64.efi.signed.qz", "fbx64.efi.signed.qz");
                         m.write_file(QString::fromLatin1(FORBIDDEN_SIGNATURE_VARIABLE),
                                      secure_boot_fixture_bytes(QStringLiteral("dbx-ovmf-ms.bin")));
                     },
                     devices(QString(), QString()),
                     QStringLiteral("/dev/sda1"),
                     false,
                     {WINDOWS_LEVEL, SOURCES_PASS,
                      warn("The firmware's db could not be read (the firmware has no db variable), so whether it "
                           "holds the Microsoft UEFI CA 2023 was not checked."),
                      ok("The firmware's dbx (1 revoked digests) lists neither the shim nor the GRUB that a GRUB "
                         "install puts in place.")}},
        FindingsCase{
            "dbx_revokes_the_package_grub",
            [](ScenarioMachine &m) {
                install_secure_boot_state(m, WINDOWS, "shimx64.efi.signed.qz", "fbx64.efi.signed.qz");
                m.write_file(QString::fromLatin1(FORBIDDEN_SIGNATURE_VARIABLE),
                             secure_boot_fixture_bytes(QStringLiteral("dbx-ovmf-ms-revoking-fbx64.bin")));
            },
            devices(QString(), QString()),
            QStringLiteral("/dev/sda1"),
            false,
            {WINDOWS_LEVEL, SOURCES_PASS,
             warn("The firmware's db could not be read (the firmware has no db variable), so whether it holds the "
                  "Microsoft UEFI CA 2023 was not checked."),
             err("/usr/lib/grub/x86_64-efi-signed/grubx64.efi.signed (grub-efi-amd64-signed), which a GRUB install "
                 "puts in place, is revoked by the firmware's dbx (listed by its digest), so the firmware would not "
                 "start it: buttons 4, 5, 7 and 8 refuse to install it. → sudo apt update, then sudo apt install "
                 "--only-upgrade grub-efi-amd64-signed, then press 1 again.")}},
        // From the USB system under Debian's shim 16.1 level: grub 4 is refused, the packages are missing.
        FindingsCase{
            "usb_system_grub_revoked_packages_missing",
            [](ScenarioMachine &m) {
                install_secure_boot_state(m, "sbat-level-debian-shim-16.1-automatic.txt", nullptr, nullptr);
                m.write_file(QStringLiteral("/sys/firmware/efi/efivars/db-d719b2cb-3d3a-4596-a3bc-dad00e67656f"),
                             secure_boot_fixture_bytes(QStringLiteral("db-ovmf-ms-with-uefi-ca-2023.bin")));
                put_loader(m, QStringLiteral("/boot/efi/efi/boot/bootx64.efi"), "shimx64.efi.signed.qz");
                put_loader(m, QStringLiteral("/boot/efi/efi/boot/grubx64.efi"), "grubx64-older.efi.qz");
            },
            devices(QString(), QStringLiteral("/boot/efi")),
            QStringLiteral("/dev/sdb1"),
            true,
            {ok("The firmware's SBAT revocation level is 2025021800: shim 4, grub 5."),
             err("efi/boot/grubx64.efi on the USB drive's ESP (sdb1) will be refused at start-up (SBAT: grub "
                 "generation 4, the firmware requires 5). Windows updates apply such revocations without seeing "
                 "systems on USB drives, so other updated machines refuse this drive too. → " +
                 UPDATE + ", then press 5."),
             ok("efi/boot/bootx64.efi on the USB drive's ESP (sdb1) passes the firmware's SBAT revocation level."),
             warn("The signed boot loaders are not installed: shim-signed (/usr/lib/shim/shimx64.efi.signed is "
                  "missing) and grub-efi-amd64-signed (/usr/lib/grub/x86_64-efi-signed/grubx64.efi.signed is "
                  "missing). A GRUB install would put in place a GRUB that this firmware does not start, so buttons "
                  "4, 5, 7 and 8 refuse. → sudo apt install shim-signed grub-efi-amd64-signed."),
             DB_WITH_2023,
             ok("efi/boot/bootx64.efi on the USB drive's ESP (sdb1) is signed through Microsoft Corporation UEFI CA "
                "2011, Microsoft UEFI CA 2023, which the firmware's db holds.")}},
        // What cannot be read is said, and nothing is judged on it.
        FindingsCase{"level_and_db_missing",
                     [](ScenarioMachine &m) {
                         install_secure_boot_state(m, nullptr, "shimx64.efi.signed.qz", "grubx64.efi.signed.qz");
                         put_loader(m, QStringLiteral("/boot/efi/EFI/ubuntu/shimx64.efi"), "shimx64-older.efi.qz");
                     },
                     devices(QStringLiteral("/boot/efi"), QString()),
                     QStringLiteral("/dev/sda1"),
                     false,
                     {warn("The firmware's SBAT revocation level could not be read (the firmware has no SbatLevelRT "
                           "variable, which shim sets as it starts), so no boot loader was checked against it."),
                      warn("The firmware's db could not be read (the firmware has no db variable), so whether it "
                           "holds the Microsoft UEFI CA 2023 was not checked.")}},
        FindingsCase{
            "damaged_unsigned_and_sbat_less_loaders",
            [](ScenarioMachine &m) {
                install_secure_boot_state(m, WINDOWS, "shimx64.efi.signed.qz", "grubx64.efi.signed.qz");
                m.write_file(QStringLiteral("/sys/firmware/efi/efivars/db-d719b2cb-3d3a-4596-a3bc-dad00e67656f"),
                             secure_boot_fixture_bytes(QStringLiteral("db-ovmf-ms.bin")));
                // A shim whose security directory was cleared: unsigned.
                m.write_file(QStringLiteral("/boot/efi/EFI/ubuntu/shimx64.efi"),
                             edited_loader("shimx64.efi.signed.qz", [](QByteArray &b) {
                                 const qsizetype directory = 0x80 + 24 + 112 + 4 * 8;
                                 b.replace(directory, 8, QByteArray(8, '\0'));
                             }));
                // A GRUB whose .sbat section was renamed: no SBAT data.
                m.write_file(QStringLiteral("/boot/efi/EFI/ubuntu/grubx64.efi"),
                             edited_loader("grubx64.efi.signed.qz", [](QByteArray &b) {
                                 const qsizetype at = b.indexOf(QByteArray(".sbat\0\0\0", 8));
                                 b[at + 4] = 'x';
                             }));
                m.write_file(QStringLiteral("/boot/efi/EFI/BOOT/BOOTX64.EFI"), "MZ");
            },
            devices(QStringLiteral("/boot/efi"), QString()),
            QStringLiteral("/dev/sda1"),
            false,
            {WINDOWS_LEVEL,
             err("EFI/ubuntu/grubx64.efi on the internal ESP (sda1) will be refused at start-up (it carries no SBAT "
                 "data, which shim requires). → " +
                 UPDATE + ", then press 4."),
             warn("EFI/BOOT/BOOTX64.EFI on the internal ESP (sda1) could not be read (the PE header lies past the end "
                  "of the headers), so whether the firmware starts it was not checked."),
             ok("EFI/ubuntu/shimx64.efi on the internal ESP (sda1) passes the firmware's SBAT revocation level."),
             SOURCES_PASS, DB_WITHOUT_2023,
             err("EFI/ubuntu/shimx64.efi on the internal ESP (sda1) will be refused at start-up (it is not signed). "
                 "→ " +
                 UPDATE + ", then press 4.")}}),
    [](const ::testing::TestParamInfo<FindingsCase> &param_info) { return std::string(param_info.param.name); });

TEST(SecureBootFindings, NothingIsJudgedWhenTheStateIsUnknownOrOff)
{
    MachineFacts unknown;
    unknown.uefi = true;
    unknown.secure_boot_unreadable = QStringLiteral("the variable holds no value");
    QList<LogLine> lines;
    append_secure_boot_loader_findings(lines, unknown, false);
    EXPECT_EQ(lines, (QList<LogLine>{warn("Whether the firmware refuses the boot loaders (SBAT revocations, its db) "
                                          "was not checked, since whether Secure Boot is on could not be read.")}));

    MachineFacts off;
    off.uefi = true;
    off.secure_boot = false;
    lines.clear();
    append_secure_boot_loader_findings(lines, off, false);
    EXPECT_TRUE(lines.isEmpty());
}

// An ESP other than /boot/efi that only root can read is said to be unchecked.
TEST(SecureBootFindings, AnEspOnlyRootCanReadIsSaidToBeUnchecked)
{
    ScenarioMachine m;
    install_secure_boot_state(m, WINDOWS, "shimx64.efi.signed.qz", "grubx64.efi.signed.qz");
    MachineFacts facts;
    facts.uefi = true;
    facts.secure_boot = true;
    facts.secure_boot_loaders =
        gather_secure_boot_loader_facts(m.machine(1000).root, devices(QString(), QStringLiteral("/media/mint/USB-ESP")),
                                        std::nullopt);
    ASSERT_EQ(facts.secure_boot_loaders->esps.size(), 1);
    facts.secure_boot_loaders->esps.first().readable = false;
    QList<LogLine> lines;
    append_secure_boot_loader_findings(lines, facts, false);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.at(1), warn("Only root can read the USB drive's ESP (sdb1) at /media/mint/USB-ESP, so its boot "
                                "loaders were not checked against the SBAT level. → start Ostrel as root (sudo ostrel "
                                "in a terminal) and press 1."));
}

} // namespace
