#pragma once

#include <optional>

#include <QList>
#include <QString>

#include "probe/block_device_list.h"
#include "probe/boot_loader_file.h"
#include "probe/efi_signature_list.h"
#include "probe/sbat.h"
#include "probe/x509_names.h"

// What decides whether this firmware, with Secure Boot on, starts the shim and
// GRUB it is given: its SBAT revocation level and its signature database (db),
// the loaders on the ESPs, and the signed loaders that the next GRUB install
// copies. Everything is read under a Machine root ("" for the real machine);
// what could not be read says why.

// grub-install puts these in place when they are installed (Debian's and
// Ubuntu's paths; grub-install looks for exactly these files).
inline constexpr const char *SIGNED_SHIM_PATH = "/usr/lib/shim/shimx64.efi.signed";
inline constexpr const char *SIGNED_GRUB_PATH = "/usr/lib/grub/x86_64-efi-signed/grubx64.efi.signed";
inline const QString SHIM_PACKAGE = QStringLiteral("shim-signed");
inline const QString GRUB_PACKAGE = QStringLiteral("grub-efi-amd64-signed");

struct InstallSource {
    QString path;    // the real path, as messages name it
    QString package; // the package that installs it
    bool present = false;
    BootLoaderFile file;
    // What the firmware's dbx would revoke it by; nullopt when not computed.
    std::optional<QByteArray> authenticode_sha256;
};

struct InstallSources {
    InstallSource shim;
    InstallSource grub;
};

InstallSources read_install_sources(const QString &root);

struct SbatLevelReading {
    std::optional<SbatLevel> level;
    std::optional<QString> unreadable; // why there is no level, also when the variable is absent
};

SbatLevelReading read_sbat_level(const QString &root);

struct SignatureDatabaseReading {
    std::optional<SignatureDatabase> database;
    std::optional<QString> unreadable;
    bool absent = false; // the firmware has no such variable
};

SignatureDatabaseReading read_signature_database(const QString &root);
// The KEK, read the same way.
SignatureDatabaseReading read_key_exchange_keys(const QString &root);
// The dbx, read the same way.
SignatureDatabaseReading read_forbidden_signatures(const QString &root);

struct LoaderOnEsp {
    QString relative; // "EFI/ubuntu/shimx64.efi", in the letter case found on the ESP
    BootLoaderFile file;
};

// The shim and GRUB files of one mounted ESP.
struct EspLoaders {
    QString device;             // "/dev/sda1", or what findmnt named
    QString mountpoint;         // "/boot/efi"
    std::optional<bool> on_usb; // nullopt: its drive was not identified
    bool readable = true;       // false: only root may look inside
    QList<LoaderOnEsp> loaders;
};

// The paths where shim and GRUB stand on an ESP: the installed system's and
// the fallback that a removable install (button 5) writes.
inline const QStringList LOADER_PATHS_ON_ESP{QStringLiteral("EFI/ubuntu/shimx64.efi"),
                                             QStringLiteral("EFI/ubuntu/grubx64.efi"),
                                             QStringLiteral("EFI/BOOT/BOOTX64.EFI"),
                                             QStringLiteral("EFI/BOOT/grubx64.efi")};

struct SecureBootLoaderFacts {
    SbatLevelReading level;
    QList<EspLoaders> esps; // the ESP at /boot/efi first, then the other mounted ones
    InstallSources sources;
    SignatureDatabaseReading database;
    SignatureDatabaseReading kek;
    SignatureDatabaseReading dbx;
};

// `devices` from lsblk (empty when it could not be read) and `esp_source`,
// findmnt's source of /boot/efi, find the ESPs.
SecureBootLoaderFacts gather_secure_boot_loader_facts(const QString &root, const QList<BlockDevice> &devices,
                                                      const std::optional<QString> &esp_source);

// How the firmware's SBAT level judges one loader.
struct SbatJudgement {
    enum class Verdict { Passes, Revoked, NoSbat, Unreadable };
    Verdict verdict = Verdict::Unreadable;
    // Revoked: "shim generation 3, the firmware requires 4" (several joined
    // by "; "); Unreadable: why.
    QString detail;
};

SbatJudgement judge_sbat(const BootLoaderFile &loader, const SbatLevel &level);

// The certificate that succeeds Microsoft's "Microsoft Corporation UEFI CA
// 2011", which expires in June 2026, for shims signed after that.
inline const QString UEFI_CA_2023 = QStringLiteral("Microsoft UEFI CA 2023");
inline const QString KEK_CA_2023 = QStringLiteral("Microsoft Corporation KEK 2K CA 2023");

// The subjects of the db's certificates; one that cannot be read is left out.
QList<CertificateSubject> database_subjects(const SignatureDatabase &database);

// The common names of the db certificates whose subject names appear in a
// loader's certificate table: the names its signatures chain through. Names
// are compared byte for byte, as a certificate quotes its issuer; no
// signature is verified.
QStringList signed_through(const QByteArray &signatures, const QList<CertificateSubject> &subjects);

// Whether the firmware would not start the shim `source`: it is not signed
// at all, or the db trusts it through none of its certificates; a db that
// lists its digest trusts it all the same. False when that is not known (the
// file missing or unreadable, or a signed shim and the db unread).
bool db_refuses_shim(const SignatureDatabaseReading &database, const InstallSource &shim);
// The shim is there and readable but carries no signature.
bool shim_unsigned(const InstallSource &shim);

// Whether the firmware's dbx lists `source` by its Authenticode digest, so
// that the firmware would not start it; false when that is not known.
bool dbx_revokes(const SignatureDatabaseReading &dbx, const InstallSource &source);
