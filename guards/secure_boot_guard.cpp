#include "guards/secure_boot_guard.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "guards/bitlocker_warning.h"
#include "guards/joined_names.h"
#include "probe/efi_variable_file.h"
#include "probe/secure_boot_variable.h"

namespace {

using Verdict = SbatJudgement::Verdict;

const QString APT_UPDATE_COMMAND = QStringLiteral("sudo apt update");
const QString INSTALL_SIGNED_COMMAND =
    QStringLiteral("sudo apt install ") + SHIM_PACKAGE + QLatin1Char(' ') + GRUB_PACKAGE;

// What the sources say, sorted by what follows from it.
struct SourceFindings {
    QStringList missing;   // "shim-signed (/usr/lib/shim/shimx64.efi.signed is missing)"
    QStringList revoked;   // "/usr/lib/shim/shimx64.efi.signed (shim-signed): SBAT shim generation 3, ..."
    QStringList unchecked; // whole sentences saying what could not be checked and why
};

QString named(const InstallSource &source)
{
    return source.path + QStringLiteral(" (") + source.package + QLatin1Char(')');
}

void judge_source(SourceFindings &findings, const InstallSource &source, const SbatLevelReading &level)
{
    if (!source.present) {
        //: %1 is a package such as shim-signed, %2 the file it should have installed
        findings.missing.append(
            QCoreApplication::translate("SecureBootGuard", "%1 (%2 is missing)").arg(source.package, source.path));
        return;
    }
    if (!level.level)
        return;
    const SbatJudgement judgement = judge_sbat(source.file, *level.level);
    switch (judgement.verdict) {
    case Verdict::Passes:
        return;
    case Verdict::Revoked:
        findings.revoked.append(named(source) + QStringLiteral(": SBAT ") + judgement.detail);
        return;
    case Verdict::NoSbat:
        //: %1 is a file and its package, such as "/usr/lib/shim/shimx64.efi.signed (shim-signed)"
        findings.unchecked.append(
            QCoreApplication::translate("SecureBootGuard",
                                        "%1 carries no SBAT data, so whether the firmware starts it was not checked.")
                .arg(named(source)));
        return;
    case Verdict::Unreadable:
        //: %1 is a file and its package, such as "/usr/lib/shim/shimx64.efi.signed (shim-signed)", %2 why
        findings.unchecked.append(QCoreApplication::translate("SecureBootGuard",
                                                              "%1 could not be read (%2), so whether the firmware "
                                                              "starts it was not checked.")
                                      .arg(named(source), judgement.detail));
        return;
    }
}

SourceFindings judge_sources(const SbatLevelReading &level, const InstallSources &sources)
{
    SourceFindings findings;
    judge_source(findings, sources.shim, level);
    judge_source(findings, sources.grub, level);
    if (!level.level && findings.missing.size() < 2) {
        //: %1 is why the firmware's SbatLevelRT variable could not be read
        findings.unchecked.prepend(QCoreApplication::translate("SecureBootGuard",
                                                               "The firmware's SBAT revocation level could not be "
                                                               "read (%1), so whether it starts the shim and GRUB "
                                                               "that this install puts in place was not checked.")
                                       .arg(*level.unreadable));
    }
    return findings;
}

QString missing_refusal(const QStringList &missing, int button)
{
    //: %1 lists the missing packages and files, %2 a button's number, %3 the command that installs them
    return QCoreApplication::translate(
               "SecureBootGuard",
               "Secure Boot is on, but the signed boot loaders are not installed: %1.\n\nButton %2 runs "
               "grub-install, which would then put in place a GRUB that this firmware does not start (an "
               "unsigned one, or one without the Microsoft-signed shim in front of it): the machine would no "
               "longer start from it.\n\nInstall them first (%3), then press %2 again.\n\nNothing was changed.")
        .arg(joined_names(missing), QString::number(button), INSTALL_SIGNED_COMMAND);
}

QString revoked_refusal(const QStringList &revoked, int button)
{
    //: %1 is a button's number, %2 the refused loaders one a line, %3 and %4 the commands that update them
    return QCoreApplication::translate(
               "SecureBootGuard",
               "Secure Boot is on, and this firmware's SBAT revocation level refuses the boot loaders that "
               "button %1 would put in place:\n  %2\n\nAfter the install the machine would no longer start "
               "from them. Update them first (%3, then %4), then press %1 again.\n\nNothing was changed.")
        .arg(QString::number(button), revoked.join(QStringLiteral("\n  ")), APT_UPDATE_COMMAND, INSTALL_SIGNED_COMMAND);
}

// The shim is what the firmware itself checks (GRUB is checked by the shim,
// through the key built into it). An unread db is left to Diagnose, which says so.
QString untrusted_refusal(const SignatureDatabaseReading &database, const InstallSource &shim, int button)
{
    QStringList held;
    for (const CertificateSubject &subject : database_subjects(*database.database)) {
        if (!subject.common_name.isEmpty() && !held.contains(subject.common_name))
            held.append(subject.common_name);
    }
    //: What the firmware's db holds, in "(it holds no certificate)"
    const QString holds =
        held.isEmpty() ? QCoreApplication::translate("SecureBootGuard", "no certificate") : joined_names(held);
    //: %1 is a button's number, %2 the shim file and its package, %3 the certificates the db holds,
    //: %4 the firmware set-up screen's own option (left in English), %5 to %7 fwupd's commands,
    //: %8 where BitLocker is suspended in Windows
    return QCoreApplication::translate(
               "SecureBootGuard",
               "Secure Boot is on, and this firmware's db does not trust the shim that button %1 would put in "
               "place: %2 is signed through no certificate in the db (it holds %3). After the install the "
               "firmware would not start Mint.\n\nLet the firmware trust it first: in its set-up screen, allow "
               "Microsoft's third-party UEFI CA (\"%4\" on many PCs), or have the db updated by an operating "
               "system: on Linux %5, %6 and %7 (fwupd's uefi-db updates), or Windows' own Secure Boot "
               "servicing. If Windows uses BitLocker, suspend it in Windows first (%8): a change of the db can "
               "make it ask for its recovery key. Then press %1 again.\n\nNothing was changed.")
        .arg(QString::number(button), named(shim), holds, QStringLiteral("Allow Microsoft 3rd Party UEFI CA"),
             QStringLiteral("fwupdmgr refresh"), QStringLiteral("fwupdmgr get-updates"),
             QStringLiteral("fwupdmgr update"), suspend_bitlocker_how());
}

// The package's own file is revoked: only a newer package helps.
QString dbx_refusal(const InstallSource &source, int button)
{
    //: %1 is a file and its package, %2 a button's number, %3 and %4 the commands that upgrade the package
    return QCoreApplication::translate(
               "SecureBootGuard",
               "Secure Boot is on, and this firmware's dbx, its list of revoked boot loaders, holds %1 by its "
               "digest: it is a loader that was withdrawn, and the firmware would not start it. Button %2 would "
               "put it in place, and Mint would not start after the install.\n\nInstall the package's newer "
               "version first (%3, then %4), then press %2 again.\n\nNothing was changed.")
        .arg(named(source), QString::number(button), APT_UPDATE_COMMAND,
             QStringLiteral("sudo apt install --only-upgrade ") + source.package);
}

// The firmware starts no unsigned loader under Secure Boot, whatever its db.
QString unsigned_refusal(const InstallSource &shim, int button)
{
    //: %1 is a button's number, %2 the shim file and its package, %3 the command that reinstalls the package
    return QCoreApplication::translate(
               "SecureBootGuard",
               "Secure Boot is on, and the shim that button %1 would put in place, %2, carries no signature: the "
               "firmware starts no unsigned boot loader, so Mint would not start after the install.\n\nPut the "
               "package's own file back first (%3), then press %1 again.\n\nNothing was changed.")
        .arg(QString::number(button), named(shim), QStringLiteral("sudo apt install --reinstall ") + shim.package);
}

// With the state unknown, what would refuse the install is told, not acted on.
QString unknown_state_note(const SecureBootReading &secure_boot, const SourceFindings &findings)
{
    //: %1 is why the SecureBoot variable could not be read
    QString note = QCoreApplication::translate("SecureBootGuard", "Whether Secure Boot is on could not be read (%1).")
                       .arg(secure_boot.unreadable);
    if (!findings.missing.isEmpty()) {
        //: %1 lists the missing packages and files
        note += QLatin1Char(' ') +
                QCoreApplication::translate("SecureBootGuard",
                                            "If it is on, this install puts in place a GRUB that the firmware does not "
                                            "start: the signed boot loaders are not installed (%1).")
                    .arg(joined_names(findings.missing));
    }
    if (!findings.revoked.isEmpty()) {
        //: %1 lists the refused loaders, separated by semicolons
        note += QLatin1Char(' ') +
                QCoreApplication::translate("SecureBootGuard",
                                            "If it is on, the firmware's SBAT revocation level refuses what this "
                                            "install puts in place: %1.")
                    .arg(findings.revoked.join(QStringLiteral("; ")));
    }
    return note;
}

} // namespace

SecureBootReading read_secure_boot_reading(const QString &root)
{
    using State = SecureBootReading::State;
    if (!QFileInfo(root + QStringLiteral("/sys/firmware/efi")).isDir())
        return {State::Off, {}};
    const EfiVariableFile variable = read_efi_variable_file(root + QLatin1String(SECURE_BOOT_VARIABLE), 64);
    if (!variable.exists)
        return {State::Off, {}};
    if (variable.unreadable)
        return {State::Unknown, *variable.unreadable};
    const std::optional<bool> on = parse_secure_boot(variable.bytes);
    if (!on)
        return {State::Unknown,
                QCoreApplication::translate("SecureBootGuard", "the SecureBoot variable holds no value")};
    return {*on ? State::On : State::Off, {}};
}

GuardVerdict judge_install_under_secure_boot(const SecureBootReading &secure_boot, const SbatLevelReading &level,
                                             const InstallSources &sources, int button,
                                             const SignatureDatabaseReading &database,
                                             const SignatureDatabaseReading &dbx)
{
    using State = SecureBootReading::State;
    if (secure_boot.state == State::Off)
        return {};
    const SourceFindings findings = judge_sources(level, sources);
    if (secure_boot.state == State::Unknown)
        return {std::nullopt, unknown_state_note(secure_boot, findings)};
    if (!findings.missing.isEmpty())
        return {missing_refusal(findings.missing, button), {}};
    if (!findings.revoked.isEmpty())
        return {revoked_refusal(findings.revoked, button), {}};
    if (db_refuses_shim(database, sources.shim))
        return {shim_unsigned(sources.shim) ? unsigned_refusal(sources.shim, button)
                                            : untrusted_refusal(database, sources.shim, button),
                {}};
    for (const InstallSource *source : {&sources.shim, &sources.grub}) {
        if (dbx_revokes(dbx, *source))
            return {dbx_refusal(*source, button), {}};
    }
    if (findings.unchecked.isEmpty())
        return {};
    //: %1 is one or more sentences saying what could not be checked and why
    return {std::nullopt, QCoreApplication::translate("SecureBootGuard", "Secure Boot is on. %1")
                              .arg(findings.unchecked.join(QLatin1Char(' ')))};
}

GuardVerdict check_install_under_secure_boot(const QString &root, int button)
{
    const SecureBootReading secure_boot = read_secure_boot_reading(root);
    if (secure_boot.state == SecureBootReading::State::Off)
        return {};
    return judge_install_under_secure_boot(secure_boot, read_sbat_level(root), read_install_sources(root), button,
                                           read_signature_database(root), read_forbidden_signatures(root));
}
