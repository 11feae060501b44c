// The judgement of buttons 4, 5, 7 and 8 before their grub-install, on
// machines built from real levels and Debian's real signed loaders.

#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QtEndian>

#include "guards/secure_boot_guard.h"
#include "support/scenario_machine.h"
#include "support/secure_boot_fixtures.h"

namespace {

const char *const WINDOWS = "sbat-level-windows-2024.txt";
const char *const SHIM = "shimx64.efi.signed.qz";
const char *const GRUB = "grubx64.efi.signed.qz";
const QString DB_PATH = QStringLiteral("/sys/firmware/efi/efivars/db-d719b2cb-3d3a-4596-a3bc-dad00e67656f");

// Debian's shim with its signatures taken off, as `sbattach --remove` leaves a
// file: the certificate table's directory entry zeroed and the table cut off.
QByteArray unsigned_shim()
{
    QByteArray image = loader_fixture(QString::fromLatin1(SHIM));
    const quint32 pe = qFromLittleEndian<quint32>(image.constData() + 0x3c);
    const qsizetype entry = pe + 24 + 112 + 4 * 8; // PE32+: the fifth data directory
    const quint32 table = qFromLittleEndian<quint32>(image.constData() + entry);
    image.replace(entry, 8, QByteArray(8, '\0'));
    image.truncate(table);
    return image;
}

const QString UNSIGNED_REFUSAL = QStringLiteral(
    "Secure Boot is on, and the shim that button 4 would put in place, /usr/lib/shim/shimx64.efi.signed "
    "(shim-signed), carries no signature: the firmware starts no unsigned boot loader, so Mint would not start after "
    "the install.\n\nPut the package's own file back first (sudo apt install --reinstall shim-signed), then press 4 "
    "again.\n\nNothing was changed.");

const QString MISSING_BOTH = QStringLiteral(
    "Secure Boot is on, but the signed boot loaders are not installed: shim-signed "
    "(/usr/lib/shim/shimx64.efi.signed is missing) and grub-efi-amd64-signed "
    "(/usr/lib/grub/x86_64-efi-signed/grubx64.efi.signed is missing).\n\nButton 4 runs grub-install, which would "
    "then put in place a GRUB that this firmware does not start (an unsigned one, or one without the "
    "Microsoft-signed shim in front of it): the machine would no longer start from it.\n\nInstall them first (sudo "
    "apt install shim-signed grub-efi-amd64-signed), then press 4 again.\n\nNothing was changed.");

struct GuardCase {
    const char *name;
    std::function<void(ScenarioMachine &)> build;
    int button;
    std::optional<QString> refusal;
    QString note;
};

void PrintTo(const GuardCase &c, std::ostream *os)
{
    *os << c.name;
}

class InstallGuardOf : public ::testing::TestWithParam<GuardCase> {};

TEST_P(InstallGuardOf, RefusesOrNotesExactly)
{
    ScenarioMachine m;
    m.make_dir(QStringLiteral("/sys/firmware/efi/efivars"));
    GetParam().build(m);
    const GuardVerdict guard = check_install_under_secure_boot(m.machine(1000).root, GetParam().button);
    EXPECT_EQ(guard.refusal, GetParam().refusal);
    EXPECT_EQ(guard.note, GetParam().note);
}

INSTANTIATE_TEST_SUITE_P(
    Machines, InstallGuardOf,
    ::testing::Values(
        GuardCase{"secure_boot_on_current_loaders",
                  [](ScenarioMachine &m) { install_secure_boot_state(m, WINDOWS, SHIM, GRUB); },
                  4,
                  std::nullopt,
                  {}},
        GuardCase{"secure_boot_on_packages_missing",
                  [](ScenarioMachine &m) { install_secure_boot_state(m, WINDOWS, nullptr, nullptr); },
                  4,
                  MISSING_BOTH,
                  {}},
        // The packages matter even where the level cannot be read.
        GuardCase{"secure_boot_on_no_level_grub_package_missing",
                  [](ScenarioMachine &m) { install_secure_boot_state(m, nullptr, SHIM, nullptr); },
                  8,
                  QStringLiteral("Secure Boot is on, but the signed boot loaders are not installed: "
                                 "grub-efi-amd64-signed (/usr/lib/grub/x86_64-efi-signed/grubx64.efi.signed is "
                                 "missing).\n\nButton 8 runs grub-install, which would then put in place a GRUB that "
                                 "this firmware does not start (an unsigned one, or one without the Microsoft-signed "
                                 "shim in front of it): the machine would no longer start from it.\n\nInstall them "
                                 "first (sudo apt install shim-signed grub-efi-amd64-signed), then press 8 "
                                 "again.\n\nNothing was changed."),
                  {}},
        GuardCase{"secure_boot_on_revoked_shim_and_grub",
                  [](ScenarioMachine &m) {
                      install_secure_boot_state(m, WINDOWS, "shimx64-older.efi.qz", "grubx64-oldest.efi.qz");
                  },
                  5,
                  QStringLiteral("Secure Boot is on, and this firmware's SBAT revocation level refuses the boot "
                                 "loaders that button 5 would put in place:\n  /usr/lib/shim/shimx64.efi.signed "
                                 "(shim-signed): SBAT shim generation 3, the firmware requires 4\n  "
                                 "/usr/lib/grub/x86_64-efi-signed/grubx64.efi.signed (grub-efi-amd64-signed): SBAT "
                                 "grub.debian generation 3, the firmware requires 4\n\nAfter the install the machine "
                                 "would no longer start from them. Update them first (sudo apt update, then sudo apt "
                                 "install shim-signed grub-efi-amd64-signed), then press 5 again.\n\nNothing was "
                                 "changed."),
                  {}},
        // Debian's shim 16.1 level requires grub 5: an older GRUB is refused.
        GuardCase{"secure_boot_on_debian_level_older_grub",
                  [](ScenarioMachine &m) {
                      install_secure_boot_state(m, "sbat-level-debian-shim-16.1-automatic.txt", SHIM,
                                                "grubx64-older.efi.qz");
                  },
                  7,
                  QStringLiteral("Secure Boot is on, and this firmware's SBAT revocation level refuses the boot "
                                 "loaders that button 7 would put in place:\n  "
                                 "/usr/lib/grub/x86_64-efi-signed/grubx64.efi.signed (grub-efi-amd64-signed): SBAT "
                                 "grub generation 4, the firmware requires 5\n\nAfter the install the machine would "
                                 "no longer start from them. Update them first (sudo apt update, then sudo apt "
                                 "install shim-signed grub-efi-amd64-signed), then press 7 again.\n\nNothing was "
                                 "changed."),
                  {}},
        // Unknown is not absent: the install goes on, and the confirmation says what was not checked.
        GuardCase{"secure_boot_on_no_level",
                  [](ScenarioMachine &m) { install_secure_boot_state(m, nullptr, SHIM, GRUB); }, 4, std::nullopt,
                  QStringLiteral("Secure Boot is on. The firmware's SBAT revocation level could not be read (the "
                                 "firmware has no SbatLevelRT variable, which shim sets as it starts), so whether it "
                                 "starts the shim and GRUB that this install puts in place was not checked.")},
        GuardCase{"secure_boot_on_shim_not_a_program",
                  [](ScenarioMachine &m) {
                      install_secure_boot_state(m, WINDOWS, nullptr, GRUB);
                      m.write_file(QStringLiteral("/usr/lib/shim/shimx64.efi.signed"), "MZ");
                  },
                  4, std::nullopt,
                  QStringLiteral("Secure Boot is on. /usr/lib/shim/shimx64.efi.signed (shim-signed) could not be "
                                 "read (the PE header lies past the end of the headers), so whether the firmware "
                                 "starts it was not checked.")},
        GuardCase{"secure_boot_state_unreadable_packages_missing",
                  [](ScenarioMachine &m) {
                      m.write_file(SECURE_BOOT_ON_VARIABLE_PATH, QByteArray("\x06\x00\x00\x00", 4));
                  },
                  4, std::nullopt,
                  QStringLiteral("Whether Secure Boot is on could not be read (the SecureBoot variable holds no "
                                 "value). If it is on, this install puts in place a GRUB that the firmware does not "
                                 "start: the signed boot loaders are not installed (shim-signed "
                                 "(/usr/lib/shim/shimx64.efi.signed is missing) and grub-efi-amd64-signed "
                                 "(/usr/lib/grub/x86_64-efi-signed/grubx64.efi.signed is missing)).")},
        GuardCase{"secure_boot_state_unreadable_loader_revoked",
                  [](ScenarioMachine &m) {
                      install_secure_boot_state(m, WINDOWS, "shimx64-older.efi.qz", GRUB);
                      m.write_file(SECURE_BOOT_ON_VARIABLE_PATH, QByteArray("\x06\x00\x00\x00", 4));
                  },
                  8, std::nullopt,
                  QStringLiteral("Whether Secure Boot is on could not be read (the SecureBoot variable holds no "
                                 "value). If it is on, the firmware's SBAT revocation level refuses what this install "
                                 "puts in place: /usr/lib/shim/shimx64.efi.signed (shim-signed): SBAT shim "
                                 "generation 3, the firmware requires 4.")},
        GuardCase{"secure_boot_state_unreadable_all_well",
                  [](ScenarioMachine &m) {
                      install_secure_boot_state(m, WINDOWS, SHIM, GRUB);
                      m.write_file(SECURE_BOOT_ON_VARIABLE_PATH, QByteArray("\x06\x00\x00\x00", 4));
                  },
                  4, std::nullopt,
                  QStringLiteral("Whether Secure Boot is on could not be read (the SecureBoot variable holds no "
                                 "value).")},
        // The db decides which shim the firmware starts: OVMF's with Microsoft's keys trusts
        // Debian's (signed through the UEFI CA 2011 and 2023); a Secured-core db without the
        // third-party UEFI CA trusts none.
        GuardCase{"db_trusts_the_shim",
                  [](ScenarioMachine &m) {
                      install_secure_boot_state(m, WINDOWS, SHIM, GRUB);
                      m.write_file(DB_PATH, secure_boot_fixture_bytes(QStringLiteral("db-ovmf-ms.bin")));
                  },
                  4,
                  std::nullopt,
                  {}},
        GuardCase{"db_without_the_third_party_ca",
                  [](ScenarioMachine &m) {
                      install_secure_boot_state(m, WINDOWS, SHIM, GRUB);
                      m.write_file(DB_PATH,
                                   secure_boot_fixture_bytes(QStringLiteral("db-ovmf-ms-without-uefi-ca.bin")));
                  },
                  4,
                  QStringLiteral(
                      "Secure Boot is on, and this firmware's db does not trust the shim that button 4 would put in "
                      "place: /usr/lib/shim/shimx64.efi.signed (shim-signed) is signed through no certificate in the "
                      "db (it holds Microsoft Windows Production PCA 2011). After the install the firmware would not "
                      "start Mint.\n\nLet the firmware trust it first: in its set-up screen, allow Microsoft's "
                      "third-party UEFI CA (\"Allow Microsoft 3rd Party UEFI CA\" on many PCs), or have the db updated "
                      "by an operating system: on Linux fwupdmgr refresh, fwupdmgr get-updates and fwupdmgr update "
                      "(fwupd's uefi-db updates), or Windows' own Secure Boot servicing. If Windows uses BitLocker, "
                      "suspend it in Windows first (\"Suspend protection\" in Windows' BitLocker settings): a change "
                      "of the db can make it ask for its recovery key. Then press 4 again.\n\nNothing was changed."),
                  {}},
        // An unsigned shim starts under no db, and whether the db could be read does not matter.
        GuardCase{"unsigned_shim",
                  [](ScenarioMachine &m) {
                      install_secure_boot_state(m, WINDOWS, SHIM, GRUB);
                      m.write_file(DB_PATH, secure_boot_fixture_bytes(QStringLiteral("db-ovmf-ms.bin")));
                      m.write_file(QStringLiteral("/usr/lib/shim/shimx64.efi.signed"), unsigned_shim());
                  },
                  4,
                  UNSIGNED_REFUSAL,
                  {}},
        GuardCase{"unsigned_shim_db_unread",
                  [](ScenarioMachine &m) {
                      install_secure_boot_state(m, WINDOWS, SHIM, GRUB);
                      m.write_file(QStringLiteral("/usr/lib/shim/shimx64.efi.signed"), unsigned_shim());
                  },
                  4,
                  UNSIGNED_REFUSAL,
                  {}},
        // The dbx revokes by the digest of the file itself: shim's signed fallback, a real
        // program that Debian's key signs as it signs GRUB, stands for a package GRUB that
        // was withdrawn.
        GuardCase{"dbx_revokes_the_shim",
                  [](ScenarioMachine &m) {
                      install_secure_boot_state(m, WINDOWS, SHIM, "fbx64.efi.signed.qz");
                      m.write_file(DB_PATH, secure_boot_fixture_bytes(QStringLiteral("db-ovmf-ms.bin")));
                      m.write_file(QString::fromLatin1(FORBIDDEN_SIGNATURE_VARIABLE),
                                   secure_boot_fixture_bytes(QStringLiteral("dbx-ovmf-ms-revoking-fbx64.bin")));
                  },
                  8,
                  QStringLiteral("Secure Boot is on, and this firmware's dbx, its list of revoked boot loaders, "
                                 "holds /usr/lib/grub/x86_64-efi-signed/grubx64.efi.signed (grub-efi-amd64-signed) by "
                                 "its digest: it is a loader that was withdrawn, and the firmware would not start it. "
                                 "Button 8 would put it in place, and Mint would not start after the install.\n\n"
                                 "Install the package's newer version first (sudo apt update, then sudo apt install "
                                 "--only-upgrade grub-efi-amd64-signed), then press 8 again.\n\nNothing was "
                                 "changed."),
                  {}},
        GuardCase{"dbx_without_the_shim",
                  [](ScenarioMachine &m) {
                      install_secure_boot_state(m, WINDOWS, SHIM, "fbx64.efi.signed.qz");
                      m.write_file(DB_PATH, secure_boot_fixture_bytes(QStringLiteral("db-ovmf-ms.bin")));
                      m.write_file(QString::fromLatin1(FORBIDDEN_SIGNATURE_VARIABLE),
                                   secure_boot_fixture_bytes(QStringLiteral("dbx-ovmf-ms.bin")));
                  },
                  8,
                  std::nullopt,
                  {}},
        // Off, or no Secure Boot at all: the firmware judges nothing, the packages may be missing.
        GuardCase{"secure_boot_off",
                  [](ScenarioMachine &m) {
                      install_secure_boot_state(m, WINDOWS, "shimx64-older.efi.qz", nullptr);
                      m.write_file(SECURE_BOOT_ON_VARIABLE_PATH, QByteArray("\x06\x00\x00\x00\x00", 5));
                  },
                  4,
                  std::nullopt,
                  {}},
        GuardCase{"no_secure_boot_variable", [](ScenarioMachine &) {}, 4, std::nullopt, {}},
        GuardCase{"not_uefi",
                  [](ScenarioMachine &m) {
                      install_secure_boot_state(m, WINDOWS, nullptr, nullptr);
                      QDir(m.root_path(QStringLiteral("/sys/firmware/efi"))).removeRecursively();
                  },
                  4,
                  std::nullopt,
                  {}}),
    [](const ::testing::TestParamInfo<GuardCase> &param_info) { return std::string(param_info.param.name); });

TEST(InstallGuardNote, EndsTheExplanationWhenThereIsOne)
{
    EXPECT_EQ(with_guard_notes(QStringLiteral("It reinstalls GRUB."), {GuardVerdict{}}),
              QStringLiteral("It reinstalls GRUB."));
    EXPECT_EQ(with_guard_notes(QStringLiteral("It reinstalls GRUB."), {GuardVerdict{},
                                                                       {std::nullopt, QStringLiteral("Note.")},
                                                                       {std::nullopt, QStringLiteral("BitLocker.")}}),
              QStringLiteral("It reinstalls GRUB.\n\nNote.\n\nBitLocker."));
}

} // namespace
