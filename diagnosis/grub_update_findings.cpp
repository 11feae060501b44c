#include "diagnosis/grub_update_findings.h"

#include <QCoreApplication>

#include "diagnosis/summary_lines.h"

namespace {

using finding::ok;
using finding::warn;

// What an answer decides, each told in sentences of its own.
enum class Decided { WritesEntries, RenewsFallback };

const DebconfQuestion *question(const DebconfQuestions &questions, const QString &name)
{
    const auto found = questions.constFind(name);
    return found == questions.constEnd() ? nullptr : &*found;
}

LogLine entries_not_checked()
{
    //: %1 is a debconf question such as grub2/update_nvram
    return warn(QCoreApplication::translate(
                    "GrubUpdateFindings",
                    "Whether a GRUB update on this USB system writes the firmware's boot entries was not checked: the "
                    "GRUB package has no %1 answer here.")
                    .arg(grub_answers::UPDATE_NVRAM));
}

LogLine fallback_not_checked()
{
    //: %1 and %2 are debconf questions such as grub2/force_efi_extra_removable
    return warn(QCoreApplication::translate(
                    "GrubUpdateFindings",
                    "Whether GRUB updates on this USB system renew its fallback loader (EFI/BOOT/BOOTX64.EFI) was not "
                    "checked: the GRUB package has no %1 or %2 answer here.")
                    .arg(grub_answers::FORCE_EXTRA_REMOVABLE, grub_answers::NO_EXTRA_REMOVABLE));
}

// Button 5 sets the answer, so that no package default decides.
LogLine left_to_default(Decided what, const QString &name, const QString &wanted)
{
    if (what == Decided::WritesEntries)
        //: %1 is a debconf question such as grub2/update_nvram, %2 the answer button 5 sets (false or true)
        return warn(QCoreApplication::translate(
                        "GrubUpdateFindings",
                        "Whether a GRUB update on this USB system writes the firmware's boot entries is left to the "
                        "GRUB package's default: %1 holds no answer of its own. → press 5 (it sets that answer to %2).")
                        .arg(name, wanted));
    //: %1 is a debconf question such as grub2/no_efi_extra_removable, %2 the answer button 5 sets (false or true)
    return warn(
        QCoreApplication::translate(
            "GrubUpdateFindings",
            "Whether GRUB updates on this USB system renew its fallback loader (EFI/BOOT/BOOTX64.EFI) is left to "
            "the GRUB package's default: %1 holds no answer of its own. → press 5 (it sets that answer to %2).")
            .arg(name, wanted));
}

// Where an update installs, by the drives that grub-efi/install_devices
// names; `usb_names` gets those on USB drives. A device that leads nowhere,
// or to no drive lsblk knows, is unknown, not internal.
bool install_target_fine(QList<LogLine> &lines, const MachineFacts &facts, const GrubUpdateAnswers &answers,
                         QStringList &usb_names)
{
    if (answers.install_devices.isEmpty())
        return true;
    if (facts.devices_unreadable) {
        QStringList named;
        for (const InstallDevice &device : answers.install_devices)
            named.append(device.named);
        //: %1 lists devices as the answer names them, %2 is the debconf question grub-efi/install_devices
        lines.append(warn(
            QCoreApplication::translate("GrubUpdateFindings",
                                        "Where a GRUB update on this USB system would install (%1, in the GRUB "
                                        "package's answer %2) was not checked: the block devices could not be read.")
                .arg(named.join(QStringLiteral(", ")), grub_answers::INSTALL_DEVICES)));
        return false;
    }
    QStringList internal;
    QStringList unknown;
    for (const InstallDevice &named : answers.install_devices) {
        const BlockDevice *device = named.node ? device_by_path(facts.devices, named.node) : nullptr;
        if (!device)
            unknown.append(named.named);
        else if (on_usb(*device))
            usb_names.append(short_name(device->path));
        else
            //: %1 is a partition such as sda1, %2 the name the answer gives it (such as /dev/disk/by-id/...)
            internal.append(QCoreApplication::translate("GrubUpdateFindings", "%1, named %2")
                                .arg(short_name(device->path), named.named));
    }
    if (!internal.isEmpty()) {
        //: %1 lists partitions with their names in the answer, %2 is the debconf question grub-efi/install_devices
        lines.append(warn(
            QCoreApplication::translate("GrubUpdateFindings",
                                        "A GRUB update on this USB system would install to the internal ESP (%1, in "
                                        "the GRUB package's answer %2): the internal Mint would then start this "
                                        "drive's GRUB, and not start at all without the drive. → press 5 (it sets "
                                        "that answer to this USB drive's ESP).")
                .arg(internal.join(QStringLiteral("; ")), grub_answers::INSTALL_DEVICES)));
    }
    if (!unknown.isEmpty()) {
        //: %1 is the debconf question grub-efi/install_devices, %2 the devices it names
        lines.append(warn(
            QCoreApplication::translate("GrubUpdateFindings",
                                        "The GRUB package's answer %1 names %2, which could not be matched to an "
                                        "attached drive (unknown, not necessarily internal), so where a GRUB update "
                                        "on this USB system would install is not known. → press 5 (it sets that "
                                        "answer to this USB drive's ESP).")
                .arg(grub_answers::INSTALL_DEVICES, unknown.join(QStringLiteral(", ")))));
    }
    return internal.isEmpty() && unknown.isEmpty();
}

bool nvram_fine(QList<LogLine> &lines, const DebconfQuestions &questions)
{
    const DebconfQuestion *update_nvram = question(questions, grub_answers::UPDATE_NVRAM);
    if (!update_nvram) {
        lines.append(entries_not_checked());
        return false;
    }
    if (!update_nvram->value) {
        lines.append(left_to_default(Decided::WritesEntries, grub_answers::UPDATE_NVRAM, QStringLiteral("false")));
        return false;
    }
    if (*update_nvram->value == QLatin1String("false"))
        return true;
    //: %1 is the debconf question grub2/update_nvram, %2 its answer
    lines.append(warn(
        QCoreApplication::translate("GrubUpdateFindings",
                                    "A GRUB update on this USB system would also write the firmware's boot entries "
                                    "and can take the internal Mint's \"ubuntu\" entry: %1 is \"%2\". → press 5 (it "
                                    "sets that answer to false).")
            .arg(grub_answers::UPDATE_NVRAM, *update_nvram->value)));
    return false;
}

// Ubuntu's and Mint's package asks the one question, Debian's the other, with
// opposite meanings.
bool fallback_fine(QList<LogLine> &lines, const DebconfQuestions &questions)
{
    QString name = grub_answers::NO_EXTRA_REMOVABLE;
    QString wanted = QStringLiteral("false");
    const DebconfQuestion *answer = question(questions, name);
    if (!answer) {
        name = grub_answers::FORCE_EXTRA_REMOVABLE;
        wanted = QStringLiteral("true");
        answer = question(questions, name);
    }
    if (!answer) {
        lines.append(fallback_not_checked());
        return false;
    }
    if (!answer->value) {
        lines.append(left_to_default(Decided::RenewsFallback, name, wanted));
        return false;
    }
    const bool renews = name == grub_answers::NO_EXTRA_REMOVABLE ? *answer->value != QLatin1String("true")
                                                                 : *answer->value == QLatin1String("true");
    if (renews)
        return true;
    //: %1 is a debconf question, %2 its answer, %3 the answer button 5 sets (false or true)
    lines.append(
        warn(QCoreApplication::translate("GrubUpdateFindings",
                                         "GRUB updates on this USB system would not renew its fallback loader "
                                         "(EFI/BOOT/BOOTX64.EFI), so after one the drive may no longer boot other "
                                         "machines: %1 is \"%2\". → press 5 (it sets that answer to %3).")
                 .arg(name, *answer->value, wanted)));
    return false;
}

bool holds_any_setting(const DebconfQuestions &questions)
{
    for (const QString &name : {grub_answers::INSTALL_DEVICES, grub_answers::UPDATE_NVRAM,
                                grub_answers::FORCE_EXTRA_REMOVABLE, grub_answers::NO_EXTRA_REMOVABLE}) {
        if (questions.contains(name))
            return true;
    }
    return false;
}

} // namespace

void append_grub_update_findings(QList<LogLine> &lines, const MachineFacts &facts)
{
    if (!running_from_usb(facts))
        return;
    if (facts.grub_answers_root_only) {
        //: %1 is debconf's file, /var/cache/debconf/config.dat
        lines.append(warn(
            QCoreApplication::translate("GrubUpdateFindings",
                                        "Only root can read the GRUB package's answers (%1), so what GRUB updates on "
                                        "this USB system do was not checked. → for a full check, start Ostrel as "
                                        "root (sudo ostrel in a terminal) and press 1.")
                .arg(DEBCONF_CONFIG_PATH)));
        return;
    }
    if (!facts.grub_answers) {
        //: %1 is why debconf's file could not be read
        lines.append(warn(
            QCoreApplication::translate("GrubUpdateFindings",
                                        "The GRUB package's answers could not be read (%1), so what GRUB updates on "
                                        "this USB system do was not checked.")
                .arg(facts.grub_answers_unreadable.value_or(
                    QCoreApplication::translate("GrubUpdateFindings", "not read")))));
        return;
    }
    const GrubUpdateAnswers &answers = *facts.grub_answers;
    if (!holds_any_setting(answers.questions)) {
        //: %1 is a package such as grub-efi-amd64
        lines.append(warn(
            QCoreApplication::translate("GrubUpdateFindings",
                                        "The GRUB package's answers hold none of %1's settings, so what GRUB updates "
                                        "on this USB system do was not checked.")
                .arg(grub_answers::PACKAGE)));
        return;
    }
    QStringList usb_names;
    const bool target = install_target_fine(lines, facts, answers, usb_names);
    const bool nvram = nvram_fine(lines, answers.questions);
    const bool fallback = fallback_fine(lines, answers.questions);
    if (!target || !nvram || !fallback)
        return;
    if (usb_names.isEmpty()) {
        lines.append(ok(QCoreApplication::translate("GrubUpdateFindings",
                                                    "GRUB updates on this USB system write no firmware boot entry and "
                                                    "renew its fallback loader.")));
        return;
    }
    //: %1 lists partitions such as sdb1
    lines.append(ok(QCoreApplication::translate("GrubUpdateFindings",
                                                "GRUB updates on this USB system install only to USB drives (%1), "
                                                "write no firmware boot entry and renew its fallback loader.")
                        .arg(usb_names.join(QStringLiteral(", ")))));
}
