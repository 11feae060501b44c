#include "guards/secure_boot_guard.h"

#include <QFileInfo>

#include "probe/efi_variable_file.h"
#include "probe/secure_boot_variable.h"

namespace {

using Verdict = SbatJudgement::Verdict;

const QString UPDATE_COMMAND =
    QStringLiteral("sudo apt update, then sudo apt install ") + SHIM_PACKAGE + QLatin1Char(' ') + GRUB_PACKAGE;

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
        findings.missing.append(source.package + QStringLiteral(" (") + source.path + QStringLiteral(" is missing)"));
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
        findings.unchecked.append(named(source) +
                                  QStringLiteral(" carries no SBAT data, so whether the firmware starts it was not "
                                                 "checked."));
        return;
    case Verdict::Unreadable:
        findings.unchecked.append(named(source) + QStringLiteral(" could not be read (") + judgement.detail +
                                  QStringLiteral("), so whether the firmware starts it was not checked."));
        return;
    }
}

SourceFindings judge_sources(const SbatLevelReading &level, const InstallSources &sources)
{
    SourceFindings findings;
    judge_source(findings, sources.shim, level);
    judge_source(findings, sources.grub, level);
    if (!level.level && findings.missing.size() < 2) {
        findings.unchecked.prepend(QStringLiteral("The firmware's SBAT revocation level could not be read (") +
                                   *level.unreadable +
                                   QStringLiteral("), so whether it starts the shim and GRUB that this install puts "
                                                  "in place was not checked."));
    }
    return findings;
}

QString and_joined(const QStringList &items)
{
    if (items.size() < 2)
        return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + items.last();
}

QString button_name(int button)
{
    return QStringLiteral("Button ") + QString::number(button);
}

QString missing_refusal(const QStringList &missing, int button)
{
    return QStringLiteral("Secure Boot is on, but the signed boot loaders are not installed: ") + and_joined(missing) +
           QStringLiteral(".\n\n") + button_name(button) +
           QStringLiteral(" runs grub-install, which would then put in place a GRUB that this firmware does not "
                          "start (an unsigned one, or one without the Microsoft-signed shim in front of it): the "
                          "machine would no longer start from it.\n\nInstall them first (sudo apt install ") +
           SHIM_PACKAGE + QLatin1Char(' ') + GRUB_PACKAGE + QStringLiteral("), then press ") + QString::number(button) +
           QStringLiteral(" again.\n\nNothing was changed.");
}

QString revoked_refusal(const QStringList &revoked, int button)
{
    return QStringLiteral("Secure Boot is on, and this firmware's SBAT revocation level refuses the boot loaders "
                          "that button ") +
           QString::number(button) + QStringLiteral(" would put in place:\n  ") + revoked.join(QStringLiteral("\n  ")) +
           QStringLiteral("\n\nAfter the install the machine would no longer start from them. Update them first (") +
           UPDATE_COMMAND + QStringLiteral("), then press ") + QString::number(button) +
           QStringLiteral(" again.\n\nNothing was changed.");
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
    return QStringLiteral("Secure Boot is on, and this firmware's db does not trust the shim that button ") +
           QString::number(button) + QStringLiteral(" would put in place: ") + named(shim) +
           QStringLiteral(" is signed through no certificate in the db (it holds ") +
           (held.isEmpty() ? QStringLiteral("no certificate") : and_joined(held)) +
           QStringLiteral("). After the install the firmware would not start Mint.\n\nLet the firmware trust it "
                          "first: in its set-up screen, allow Microsoft's third-party UEFI CA (\"Allow Microsoft 3rd "
                          "Party UEFI CA\" on many PCs), or have the db updated by an operating system: on Linux "
                          "fwupdmgr refresh, fwupdmgr get-updates and fwupdmgr update (fwupd's uefi-db updates), or "
                          "Windows' own Secure Boot servicing. If Windows uses BitLocker, suspend it in Windows "
                          "first (\"Suspend protection\" in Windows' BitLocker settings): a change of the db can make "
                          "it ask for its recovery key. Then press ") +
           QString::number(button) + QStringLiteral(" again.\n\nNothing was changed.");
}

// The package's own file is revoked: only a newer package helps.
QString dbx_refusal(const InstallSource &source, int button)
{
    return QStringLiteral("Secure Boot is on, and this firmware's dbx, its list of revoked boot loaders, holds ") +
           named(source) +
           QStringLiteral(" by its digest: it is a loader that was withdrawn, and the firmware "
                          "would not start it. Button ") +
           QString::number(button) +
           QStringLiteral(" would put it in place, and Mint would not start after the install.\n\nInstall the "
                          "package's newer version first (sudo apt update, then sudo apt install --only-upgrade ") +
           source.package + QStringLiteral("), then press ") + QString::number(button) +
           QStringLiteral(" again.\n\nNothing was changed.");
}

// The firmware starts no unsigned loader under Secure Boot, whatever its db.
QString unsigned_refusal(const InstallSource &shim, int button)
{
    return QStringLiteral("Secure Boot is on, and the shim that button ") + QString::number(button) +
           QStringLiteral(" would put in place, ") + named(shim) +
           QStringLiteral(", carries no signature: the firmware starts no unsigned boot loader, so Mint would not "
                          "start after the install.\n\nPut the package's own file back first (sudo apt install "
                          "--reinstall ") +
           shim.package + QStringLiteral("), then press ") + QString::number(button) +
           QStringLiteral(" again.\n\nNothing was changed.");
}

// With the state unknown, what would refuse the install is told, not acted on.
QString unknown_state_note(const SecureBootReading &secure_boot, const SourceFindings &findings)
{
    QString note =
        QStringLiteral("Whether Secure Boot is on could not be read (") + secure_boot.unreadable + QStringLiteral(").");
    if (!findings.missing.isEmpty()) {
        note += QStringLiteral(" If it is on, this install puts in place a GRUB that the firmware does not start: "
                               "the signed boot loaders are not installed (") +
                and_joined(findings.missing) + QStringLiteral(").");
    }
    if (!findings.revoked.isEmpty()) {
        note += QStringLiteral(" If it is on, the firmware's SBAT revocation level refuses what this install puts in "
                               "place: ") +
                findings.revoked.join(QStringLiteral("; ")) + QLatin1Char('.');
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
        return {State::Unknown, QStringLiteral("the SecureBoot variable holds no value")};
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
    return {std::nullopt, QStringLiteral("Secure Boot is on. ") + findings.unchecked.join(QLatin1Char(' '))};
}

GuardVerdict check_install_under_secure_boot(const QString &root, int button)
{
    const SecureBootReading secure_boot = read_secure_boot_reading(root);
    if (secure_boot.state == SecureBootReading::State::Off)
        return {};
    return judge_install_under_secure_boot(secure_boot, read_sbat_level(root), read_install_sources(root), button,
                                           read_signature_database(root), read_forbidden_signatures(root));
}
