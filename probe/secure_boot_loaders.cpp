#include "probe/secure_boot_loaders.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

#include "probe/authenticode.h"
#include "probe/case_insensitive_path.h"
#include "probe/efi_variable_file.h"

namespace {

// Real levels are some tens of bytes, real databases some kilobytes.
constexpr qint64 SBAT_LEVEL_LIMIT = 4096;
constexpr qint64 SIGNATURE_DATABASE_LIMIT = 1024 * 1024;

const QString BOOT_EFI = QStringLiteral("/boot/efi");

InstallSource read_install_source(const QString &root, const char *path, const QString &package)
{
    InstallSource source;
    source.path = QString::fromLatin1(path);
    source.package = package;
    source.present = QFile::exists(root + source.path);
    if (source.present) {
        source.file = read_boot_loader_file(root + source.path);
        if (!source.file.unreadable)
            source.authenticode_sha256 = authenticode_sha256_of_file(root + source.path);
    }
    return source;
}

EspLoaders read_esp(const QString &root, const QString &device, const QString &mountpoint,
                    const std::optional<bool> &on_usb)
{
    EspLoaders esp{device, mountpoint, on_usb, true, {}};
    const QString base = root + mountpoint;
    esp.readable = ::access(QFile::encodeName(base).constData(), R_OK | X_OK) == 0;
    if (!esp.readable)
        return esp;
    for (const QString &relative : LOADER_PATHS_ON_ESP) {
        const std::optional<QFileInfo> found = find_ignoring_case(base, relative);
        if (found && found->isFile())
            esp.loaders.append({found->filePath().mid(base.size() + 1), read_boot_loader_file(found->filePath())});
    }
    return esp;
}

} // namespace

InstallSources read_install_sources(const QString &root)
{
    return {read_install_source(root, SIGNED_SHIM_PATH, SHIM_PACKAGE),
            read_install_source(root, SIGNED_GRUB_PATH, GRUB_PACKAGE)};
}

SbatLevelReading read_sbat_level(const QString &root)
{
    const EfiVariableFile variable =
        read_efi_variable_file(root + QLatin1String(SBAT_LEVEL_VARIABLE), SBAT_LEVEL_LIMIT);
    if (!variable.exists)
        //: %1 is the firmware variable SbatLevelRT
        return {std::nullopt,
                QCoreApplication::translate("SecureBootLoaders",
                                            "the firmware has no %1 variable, which shim sets as it starts")
                    .arg(QStringLiteral("SbatLevelRT"))};
    if (variable.unreadable)
        return {std::nullopt, QStringLiteral("SbatLevelRT: ") + *variable.unreadable};
    const std::optional<SbatLevel> level = parse_sbat_level_variable(variable.bytes);
    if (!level)
        return {std::nullopt,
                QCoreApplication::translate("SecureBootLoaders", "the %1 variable is not of the expected form")
                    .arg(QStringLiteral("SbatLevelRT"))};
    return {level, std::nullopt};
}

namespace {

SignatureDatabaseReading read_signature_list_variable(const QString &path, const QString &name)
{
    const EfiVariableFile variable = read_efi_variable_file(path, SIGNATURE_DATABASE_LIMIT);
    if (!variable.exists)
        return {std::nullopt,
                //: %1 is a firmware variable such as db or dbx
                QCoreApplication::translate("SecureBootLoaders", "the firmware has no %1 variable").arg(name), true};
    if (variable.unreadable)
        return {std::nullopt, name + QStringLiteral(": ") + *variable.unreadable};
    const std::optional<SignatureDatabase> database = parse_signature_database(variable.bytes);
    if (!database)
        return {
            std::nullopt,
            //: %1 is a firmware variable such as db, dbx or SbatLevelRT
            QCoreApplication::translate("SecureBootLoaders", "the %1 variable is not of the expected form").arg(name)};
    return {database, std::nullopt};
}

} // namespace

SignatureDatabaseReading read_signature_database(const QString &root)
{
    return read_signature_list_variable(root + QLatin1String(SIGNATURE_DATABASE_VARIABLE), QStringLiteral("db"));
}

SignatureDatabaseReading read_key_exchange_keys(const QString &root)
{
    return read_signature_list_variable(root + QLatin1String(KEY_EXCHANGE_KEY_VARIABLE), QStringLiteral("KEK"));
}

SignatureDatabaseReading read_forbidden_signatures(const QString &root)
{
    return read_signature_list_variable(root + QLatin1String(FORBIDDEN_SIGNATURE_VARIABLE), QStringLiteral("dbx"));
}

SecureBootLoaderFacts gather_secure_boot_loader_facts(const QString &root, const QList<BlockDevice> &devices,
                                                      const std::optional<QString> &esp_source)
{
    SecureBootLoaderFacts facts;
    facts.level = read_sbat_level(root);
    if (esp_source) {
        const BlockDevice *device = device_by_path(devices, esp_source);
        facts.esps.append(read_esp(root, device ? device->path : *esp_source, BOOT_EFI,
                                   device ? std::optional<bool>(on_usb(*device)) : std::nullopt));
    }
    for (const BlockDevice &device : devices) {
        if (is_esp_partition(device) && !device.mountpoint.isEmpty() && device.mountpoint != BOOT_EFI &&
            (!esp_source || device.path != *esp_source))
            facts.esps.append(read_esp(root, device.path, device.mountpoint, on_usb(device)));
    }
    facts.sources = read_install_sources(root);
    facts.database = read_signature_database(root);
    facts.kek = read_key_exchange_keys(root);
    facts.dbx = read_forbidden_signatures(root);
    return facts;
}

SbatJudgement judge_sbat(const BootLoaderFile &loader, const SbatLevel &level)
{
    using Verdict = SbatJudgement::Verdict;
    if (loader.unreadable)
        return {Verdict::Unreadable, *loader.unreadable};
    if (!loader.sbat)
        return {Verdict::NoSbat, {}};
    const QStringList revoked = sbat_revocations(*loader.sbat, level);
    if (!revoked.isEmpty())
        return {Verdict::Revoked, revoked.join(QStringLiteral("; "))};
    return {Verdict::Passes, {}};
}

QList<CertificateSubject> database_subjects(const SignatureDatabase &database)
{
    QList<CertificateSubject> subjects;
    for (const QByteArray &certificate : database.certificates) {
        if (const std::optional<CertificateSubject> subject = read_certificate_subject(certificate))
            subjects.append(*subject);
    }
    return subjects;
}

bool shim_unsigned(const InstallSource &shim)
{
    return shim.present && !shim.file.unreadable && shim.file.signatures.isEmpty();
}

bool db_refuses_shim(const SignatureDatabaseReading &database, const InstallSource &shim)
{
    if (!shim.present || shim.file.unreadable)
        return false;
    const bool listed = database.database && shim.authenticode_sha256 &&
                        database.database->sha256_hashes.contains(*shim.authenticode_sha256);
    if (shim.file.signatures.isEmpty())
        return !listed;
    if (!database.database || listed)
        return false;
    return signed_through(shim.file.signatures, database_subjects(*database.database)).isEmpty();
}

bool dbx_revokes(const SignatureDatabaseReading &dbx, const InstallSource &source)
{
    return dbx.database && source.authenticode_sha256 &&
           dbx.database->sha256_hashes.contains(*source.authenticode_sha256);
}

QStringList signed_through(const QByteArray &signatures, const QList<CertificateSubject> &subjects)
{
    QStringList names;
    for (const CertificateSubject &subject : subjects) {
        if (!subject.name.isEmpty() && signatures.contains(subject.name) && !names.contains(subject.common_name))
            names.append(subject.common_name);
    }
    return names;
}
