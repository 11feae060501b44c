#include "diagnosis/secure_boot_findings.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "diagnosis/summary_lines.h"
#include "guards/joined_names.h"

namespace {

using finding::err;
using finding::ok;
using finding::warn;
using Verdict = SbatJudgement::Verdict;

// The advice clause that updates the signed loaders, set in the advice's sentences.
QString update_loaders()
{
    //: Put into advice such as "→ %1, then press 4."; %1 and %2 are packages (shim-signed, grub-efi-amd64-signed)
    return QCoreApplication::translate("SecureBootFindings",
                                       "update %1 and %2 (sudo apt update, then sudo apt install %1 %2)")
        .arg(SHIM_PACKAGE, GRUB_PACKAGE);
}

// "the internal ESP (sda1)"
QString where(const EspLoaders &esp)
{
    // Put into the sentences about the loaders on that ESP.
    if (!esp.on_usb)
        //: %1 is a mount point such as /media/esp, %2 a partition such as sda1
        return QCoreApplication::translate("SecureBootFindings", "the ESP at %1 (%2)")
            .arg(esp.mountpoint, short_name(esp.device));
    if (*esp.on_usb)
        //: %1 is a partition such as sdb1
        return QCoreApplication::translate("SecureBootFindings", "the USB drive's ESP (%1)")
            .arg(short_name(esp.device));
    //: %1 is a partition such as sda1
    return QCoreApplication::translate("SecureBootFindings", "the internal ESP (%1)").arg(short_name(esp.device));
}

bool is_fallback(const LoaderOnEsp &loader)
{
    return loader.relative.startsWith(QLatin1String("EFI/BOOT/"), Qt::CaseInsensitive);
}

bool is_grub(const LoaderOnEsp &loader)
{
    return QFileInfo(loader.relative).fileName().compare(QLatin1String("grubx64.efi"), Qt::CaseInsensitive) == 0;
}

bool is_shim(const LoaderOnEsp &loader)
{
    if (!loader.file.sbat)
        return false;
    for (const SbatEntry &entry : *loader.file.sbat) {
        if (entry.component == QLatin1String("shim"))
            return true;
    }
    return false;
}

// What fixes a loader this firmware refuses: the button that rewrites it, run
// from the system that owns it.
QString advice(const EspLoaders &esp, const LoaderOnEsp &loader, bool running_from_usb)
{
    if (esp.on_usb.value_or(false)) {
        if (running_from_usb)
            //: %1 says to update the signed loaders ("update shim-signed and ... (sudo apt update, ...)")
            return QCoreApplication::translate(
                       "SecureBootFindings",
                       "Windows updates apply such revocations without seeing systems on USB drives, so other updated "
                       "machines refuse this drive too. → %1, then press 5.")
                .arg(update_loaders());
        //: %1 says to update the signed loaders ("update shim-signed and ... (sudo apt update, ...)")
        return QCoreApplication::translate(
                   "SecureBootFindings",
                   "Windows updates apply such revocations without seeing systems on USB drives, so other updated "
                   "machines refuse this drive too. → start the USB system (with Secure Boot off for that start), %1 "
                   "there, then press 5.")
            .arg(update_loaders());
    }
    if (is_fallback(loader))
        return QCoreApplication::translate("SecureBootFindings",
                                           "The firmware starts it only when no boot entry works.");
    if (running_from_usb)
        //: %1 says to update the signed loaders ("update shim-signed and ... (sudo apt update, ...)")
        return QCoreApplication::translate(
                   "SecureBootFindings",
                   "→ start the internal Mint (with Secure Boot off for that start), %1 there, then press 4.")
            .arg(update_loaders());
    //: %1 says to update the signed loaders ("update shim-signed and ... (sudo apt update, ...)")
    return QCoreApplication::translate("SecureBootFindings", "→ %1, then press 4.").arg(update_loaders());
}

LogLine refused(const EspLoaders &esp, const LoaderOnEsp &loader, const QString &why, bool running_from_usb)
{
    //: %1 is a loader file such as EFI/ubuntu/shimx64.efi, %2 its ESP ("the internal ESP (sda1)"), %3 why
    const QString text = QCoreApplication::translate("SecureBootFindings", "%1 on %2 will be refused at start-up (%3).")
                             .arg(loader.relative, where(esp), why) +
                         QLatin1Char(' ') + advice(esp, loader, running_from_usb);
    return !esp.on_usb.value_or(false) && is_fallback(loader) ? warn(text) : err(text);
}

void append_level_finding(QList<LogLine> &lines, const SbatLevelReading &level)
{
    if (level.level) {
        //: %1 is the level's date stamp, %2 what it revokes
        lines.append(
            ok(QCoreApplication::translate("SecureBootFindings", "The firmware's SBAT revocation level is %1: %2.")
                   .arg(level.level->datestamp, describe_sbat_level(*level.level))));
    } else {
        //: %1 is why
        lines.append(
            warn(QCoreApplication::translate("SecureBootFindings",
                                             "The firmware's SBAT revocation level could not be read (%1), so no boot "
                                             "loader was checked against it.")
                     .arg(*level.unreadable)));
    }
}

void append_esp_findings(QList<LogLine> &lines, const EspLoaders &esp, const SbatLevel &level, bool running_from_usb)
{
    if (!esp.readable) {
        // The ESP at /boot/efi has its own line saying so.
        if (esp.mountpoint != QLatin1String("/boot/efi")) {
            //: %1 is an ESP ("the internal ESP (sda1)"), %2 its mount point
            lines.append(
                warn(QCoreApplication::translate("SecureBootFindings",
                                                 "Only root can read %1 at %2, so its boot loaders were not checked "
                                                 "against the SBAT level. → start Ostrel as root (sudo ostrel in a "
                                                 "terminal) and press 1.")
                         .arg(where(esp), esp.mountpoint)));
        }
        return;
    }
    QStringList passing;
    for (const LoaderOnEsp &loader : esp.loaders) {
        const SbatJudgement judgement = judge_sbat(loader.file, level);
        switch (judgement.verdict) {
        case Verdict::Passes:
            passing.append(loader.relative);
            break;
        case Verdict::Revoked:
            lines.append(refused(esp, loader, QStringLiteral("SBAT: ") + judgement.detail, running_from_usb));
            break;
        case Verdict::NoSbat:
            // Shim refuses a GRUB without SBAT data; a shim or fallback without
            // it is an older or another program, which SBAT does not judge.
            if (is_grub(loader))
                lines.append(refused(esp, loader,
                                     QCoreApplication::translate("SecureBootFindings",
                                                                 "it carries no SBAT data, which shim requires"),
                                     running_from_usb));
            break;
        case Verdict::Unreadable:
            //: %1 is a loader file such as EFI/ubuntu/shimx64.efi, %2 its ESP ("the internal ESP (sda1)"), %3 why
            lines.append(warn(
                QCoreApplication::translate("SecureBootFindings",
                                            "%1 on %2 could not be read (%3), so whether the firmware starts it was "
                                            "not checked.")
                    .arg(loader.relative, where(esp), judgement.detail)));
            break;
        }
    }
    if (passing.size() == 1) {
        //: %1 is a loader file such as EFI/ubuntu/shimx64.efi, %2 its ESP ("the internal ESP (sda1)")
        lines.append(ok(
            QCoreApplication::translate("SecureBootFindings", "%1 on %2 passes the firmware's SBAT revocation level.")
                .arg(passing.first(), where(esp))));
    } else if (!passing.isEmpty()) {
        const int count = static_cast<int>(passing.size());
        //: %1 lists loader files such as EFI/ubuntu/shimx64.efi, %2 is their ESP ("the internal ESP (sda1)")
        lines.append(
            ok(QCoreApplication::translate("SecureBootFindings", "%1 on %2 pass the firmware's SBAT revocation level.",
                                           nullptr, count)
                   .arg(passing.join(QStringLiteral(", ")), where(esp))));
    }
}

void append_source_findings(QList<LogLine> &lines, const InstallSources &sources, const SbatLevelReading &level)
{
    QStringList missing;
    QStringList revoked;
    bool all_pass = level.level.has_value();
    for (const InstallSource *source : {&sources.shim, &sources.grub}) {
        const QString named = source->path + QStringLiteral(" (") + source->package + QLatin1Char(')');
        if (!source->present) {
            //: %1 is a package such as shim-signed, %2 the file it installs
            missing.append(QCoreApplication::translate("SecureBootFindings", "%1 (%2 is missing)")
                               .arg(source->package, source->path));
            all_pass = false;
            continue;
        }
        if (!level.level)
            continue;
        const SbatJudgement judgement = judge_sbat(source->file, *level.level);
        all_pass = all_pass && judgement.verdict == Verdict::Passes;
        if (judgement.verdict == Verdict::Revoked)
            revoked.append(named + QStringLiteral(": SBAT ") + judgement.detail);
        else if (judgement.verdict == Verdict::Unreadable)
            //: %1 is a file with its package, such as "/usr/lib/shim/shimx64.efi.signed (shim-signed)", %2 why
            lines.append(warn(
                QCoreApplication::translate("SecureBootFindings",
                                            "%1 could not be read (%2), so whether the firmware starts what a GRUB "
                                            "install puts in place was not checked.")
                    .arg(named, judgement.detail)));
        else if (judgement.verdict == Verdict::NoSbat)
            //: %1 is a file with its package, such as "/usr/lib/shim/shimx64.efi.signed (shim-signed)"
            lines.append(
                warn(QCoreApplication::translate("SecureBootFindings",
                                                 "%1 carries no SBAT data, so whether the firmware starts what a GRUB "
                                                 "install puts in place was not checked.")
                         .arg(named)));
    }
    if (!missing.isEmpty()) {
        //: %1 names what is missing, each such as "shim-signed (/usr/lib/shim/shimx64.efi.signed is missing)",
        //: %2 and %3 are packages
        lines.append(warn(
            QCoreApplication::translate("SecureBootFindings",
                                        "The signed boot loaders are not installed: %1. A GRUB install would put in "
                                        "place a GRUB that this firmware does not start, so buttons 4, 5, 7 and 8 "
                                        "refuse. → sudo apt install %2 %3.")
                .arg(joined_names(missing), SHIM_PACKAGE, GRUB_PACKAGE)));
    }
    if (!revoked.isEmpty()) {
        //: %1 names the refused files and why, separated by "; ", %2 and %3 are packages
        lines.append(
            err(QCoreApplication::translate("SecureBootFindings",
                                            "The signed boot loaders that a GRUB install puts in place are refused by "
                                            "this firmware themselves: %1. Buttons 4, 5, 7 and 8 refuse until they are "
                                            "updated. → sudo apt update, then sudo apt install %2 %3.")
                    .arg(revoked.join(QStringLiteral("; ")), SHIM_PACKAGE, GRUB_PACKAGE)));
    }
    if (all_pass) {
        //: %1 and %2 are packages
        lines.append(
            ok(QCoreApplication::translate("SecureBootFindings",
                                           "The signed shim and GRUB that a GRUB install puts in place (%1, %2) pass "
                                           "the firmware's SBAT revocation level.")
                   .arg(SHIM_PACKAGE, GRUB_PACKAGE)));
    }
}

QStringList common_names(const QList<CertificateSubject> &subjects)
{
    QStringList names;
    for (const CertificateSubject &subject : subjects)
        names.append(subject.common_name.isEmpty()
                         ? QCoreApplication::translate("SecureBootFindings", "a certificate without a name")
                         : subject.common_name);
    return names;
}

void append_database_findings(QList<LogLine> &lines, const SignatureDatabaseReading &reading)
{
    if (!reading.database) {
        //: %1 is why, %2 a certificate such as "Microsoft UEFI CA 2023"
        lines.append(
            warn(QCoreApplication::translate("SecureBootFindings",
                                             "The firmware's db could not be read (%1), so whether it holds the %2 was "
                                             "not checked.")
                     .arg(*reading.unreadable, UEFI_CA_2023)));
        return;
    }
    const QStringList names = common_names(database_subjects(*reading.database));
    if (names.contains(UEFI_CA_2023)) {
        //: %1 is a certificate such as "Microsoft UEFI CA 2023"
        lines.append(
            ok(QCoreApplication::translate("SecureBootFindings",
                                           "The firmware's db holds the %1, which succeeds the 2011 CA, valid only "
                                           "until June 2026.")
                   .arg(UEFI_CA_2023)));
        return;
    }
    //: %1 is a certificate such as "Microsoft UEFI CA 2023", %2 lists the certificates the db holds
    lines.append(warn(QCoreApplication::translate(
                          "SecureBootFindings",
                          "The firmware's db does not hold the %1 (it holds: %2). Microsoft's 2011 UEFI "
                          "CA is valid only until June 2026; a shim signed after that with the 2023 CA alone will "
                          "not start here. → let an operating system apply Microsoft's db update: on Linux fwupd's "
                          "uefi-db update (fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update), or Windows' own "
                          "Secure Boot servicing; if Windows uses BitLocker, suspend it first (a change of the db can "
                          "make it ask for its recovery key).")
                          .arg(UEFI_CA_2023, names.isEmpty()
                                                 ? QCoreApplication::translate("SecureBootFindings", "no certificate")
                                                 : names.join(QStringLiteral(", ")))));
}

void append_shim_trust_findings(QList<LogLine> &lines, const EspLoaders &esp, const SignatureDatabase &database,
                                bool running_from_usb)
{
    const QList<CertificateSubject> subjects = database_subjects(database);
    for (const LoaderOnEsp &loader : esp.loaders) {
        if (!is_shim(loader))
            continue;
        if (loader.file.signatures.isEmpty()) {
            lines.append(refused(esp, loader, QCoreApplication::translate("SecureBootFindings", "it is not signed"),
                                 running_from_usb));
            continue;
        }
        const QStringList through = signed_through(loader.file.signatures, subjects);
        if (!through.isEmpty()) {
            //: %1 is a loader file, %2 its ESP ("the internal ESP (sda1)"), %3 lists certificates
            lines.append(ok(QCoreApplication::translate("SecureBootFindings",
                                                        "%1 on %2 is signed through %3, which the firmware's db holds.")
                                .arg(loader.relative, where(esp), through.join(QStringLiteral(", ")))));
            continue;
        }
        const QString certificates = common_names(subjects).join(QStringLiteral(", "));
        //: Why a shim is refused; %1 lists certificates
        QString why = QCoreApplication::translate("SecureBootFindings", "none of the db's certificates (%1) signs it")
                          .arg(certificates);
        if (database.other_entries > 0)
            //: Why a shim is refused; %1 lists certificates
            why =
                QCoreApplication::translate("SecureBootFindings",
                                            "none of the db's certificates (%1) signs it, unless the db lists its hash")
                    .arg(certificates);
        lines.append(refused(esp, loader, why, running_from_usb));
    }
}

// Microsoft signs its db updates from 2023 on with a KEK of that year: a
// firmware whose KEK lacks it cannot take them until its KEK is updated.
void append_kek_finding(QList<LogLine> &lines, const SignatureDatabaseReading &reading)
{
    if (reading.absent)
        return;
    if (!reading.database) {
        //: %1 is why, %2 a certificate such as "Microsoft Corporation KEK 2K CA 2023"
        lines.append(warn(
            QCoreApplication::translate("SecureBootFindings",
                                        "The firmware's KEK could not be read (%1), so whether it holds the %2 was "
                                        "not checked.")
                .arg(*reading.unreadable, KEK_CA_2023)));
        return;
    }
    const QStringList names = common_names(database_subjects(*reading.database));
    if (names.contains(KEK_CA_2023)) {
        //: %1 is a certificate such as "Microsoft Corporation KEK 2K CA 2023"
        lines.append(
            ok(QCoreApplication::translate("SecureBootFindings",
                                           "The firmware's KEK holds the %1, which signs Microsoft's db updates.")
                   .arg(KEK_CA_2023)));
        return;
    }
    //: %1 is a certificate such as "Microsoft Corporation KEK 2K CA 2023", %2 lists those the KEK holds
    lines.append(warn(
        QCoreApplication::translate("SecureBootFindings",
                                    "The firmware's KEK does not hold the %1 (it holds: %2), so Microsoft's db "
                                    "updates signed with it cannot be applied yet. → let an operating system apply "
                                    "Microsoft's KEK update first: on Linux fwupd's uefi-kek update (fwupdmgr "
                                    "refresh, fwupdmgr get-updates, fwupdmgr update), or Windows' own Secure Boot "
                                    "servicing; if Windows uses BitLocker, suspend it first.")
            .arg(KEK_CA_2023, names.isEmpty() ? QCoreApplication::translate("SecureBootFindings", "no certificate")
                                              : names.join(QStringLiteral(", ")))));
}

// The shim the next install copies, judged as buttons 4, 5, 7 and 8 judge it.
void append_source_trust_finding(QList<LogLine> &lines, const InstallSource &shim,
                                 const SignatureDatabaseReading &reading)
{
    if (!db_refuses_shim(reading, shim))
        return;
    if (shim_unsigned(shim)) {
        //: %1 is a file, %2 its package (shim-signed)
        lines.append(
            err(QCoreApplication::translate("SecureBootFindings",
                                            "The shim that a GRUB install puts in place (%1, %2) carries no signature, "
                                            "so the firmware would not start it: buttons 4, 5, 7 and 8 refuse to "
                                            "install it. → sudo apt install --reinstall %2, then press 1 again.")
                    .arg(shim.path, shim.package)));
        return;
    }
    //: %1 is a file, %2 its package (shim-signed)
    lines.append(err(
        QCoreApplication::translate("SecureBootFindings",
                                    "The shim that a GRUB install puts in place (%1, %2) is signed through no "
                                    "certificate in the firmware's db, so the firmware would not start it: buttons 4, "
                                    "5, 7 and 8 refuse to install it. → allow Microsoft's third-party UEFI CA in the "
                                    "firmware's set-up screen, or let an operating system apply Microsoft's db update "
                                    "(fwupdmgr refresh, fwupdmgr get-updates, fwupdmgr update), then press 1 again.")
            .arg(shim.path, shim.package)));
}

// The dbx revokes withdrawn loaders by their digest: the package's own shim or
// GRUB listed there would not start after an install.
void append_dbx_findings(QList<LogLine> &lines, const InstallSources &sources, const SignatureDatabaseReading &dbx)
{
    if (dbx.absent)
        return;
    if (!dbx.database) {
        //: %1 is why
        lines.append(warn(
            QCoreApplication::translate("SecureBootFindings",
                                        "The firmware's dbx could not be read (%1), so whether it revokes the shim "
                                        "or GRUB that a GRUB install puts in place was not checked.")
                .arg(*dbx.unreadable)));
        return;
    }
    bool revoked = false;
    for (const InstallSource *source : {&sources.shim, &sources.grub}) {
        if (!dbx_revokes(dbx, *source))
            continue;
        revoked = true;
        //: %1 is a file, %2 its package
        lines.append(err(
            QCoreApplication::translate("SecureBootFindings",
                                        "%1 (%2), which a GRUB install puts in place, is revoked by the firmware's "
                                        "dbx (listed by its digest), so the firmware would not start it: buttons 4, "
                                        "5, 7 and 8 refuse to install it. → sudo apt update, then sudo apt install "
                                        "--only-upgrade %2, then press 1 again.")
                .arg(source->path, source->package)));
    }
    if (!revoked && sources.shim.authenticode_sha256 && sources.grub.authenticode_sha256) {
        //: %1 is how many digests the dbx revokes
        lines.append(ok(
            QCoreApplication::translate("SecureBootFindings",
                                        "The firmware's dbx (%1 revoked digests) lists neither the shim nor the GRUB "
                                        "that a GRUB install puts in place.")
                .arg(dbx.database->sha256_hashes.size())));
    }
}

void append_secure_boot_state(QList<LogLine> &lines, const MachineFacts &facts)
{
    if (facts.secure_boot_unreadable)
        //: %1 is why the firmware variable could not be read
        lines.append(
            warn(QCoreApplication::translate("SecureBootFindings", "Whether Secure Boot is on could not be read (%1).")
                     .arg(*facts.secure_boot_unreadable)));
    else if (!facts.secure_boot)
        lines.append(ok(QCoreApplication::translate("SecureBootFindings",
                                                    "Secure Boot is off (the firmware has no Secure Boot setting).")));
    else
        lines.append(ok(*facts.secure_boot ? QCoreApplication::translate("SecureBootFindings", "Secure Boot is on.")
                                           : QCoreApplication::translate("SecureBootFindings", "Secure Boot is off.")));
}

} // namespace

void append_secure_boot_loader_findings(QList<LogLine> &lines, const MachineFacts &facts, bool running_from_usb)
{
    if (facts.secure_boot_unreadable) {
        lines.append(
            warn(QCoreApplication::translate("SecureBootFindings",
                                             "Whether the firmware refuses the boot loaders (SBAT revocations, its db) "
                                             "was not checked, since whether Secure Boot is on could not be read.")));
        return;
    }
    if (!facts.secure_boot_loaders)
        return;
    const SecureBootLoaderFacts &loaders = *facts.secure_boot_loaders;
    append_level_finding(lines, loaders.level);
    if (loaders.level.level) {
        for (const EspLoaders &esp : loaders.esps)
            append_esp_findings(lines, esp, *loaders.level.level, running_from_usb);
    }
    append_source_findings(lines, loaders.sources, loaders.level);
    append_database_findings(lines, loaders.database);
    append_kek_finding(lines, loaders.kek);
    append_source_trust_finding(lines, loaders.sources.shim, loaders.database);
    append_dbx_findings(lines, loaders.sources, loaders.dbx);
    if (loaders.database.database) {
        for (const EspLoaders &esp : loaders.esps)
            append_shim_trust_findings(lines, esp, *loaders.database.database, running_from_usb);
    }
}

void append_secure_boot_findings(QList<LogLine> &lines, const MachineFacts &facts)
{
    if (!facts.uefi)
        return;
    append_secure_boot_state(lines, facts);
    append_secure_boot_loader_findings(lines, facts, running_from_usb(facts));
}
