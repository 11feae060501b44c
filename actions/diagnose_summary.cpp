#include "actions/diagnose_summary.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <unistd.h>

#include "actions/deep_clean_plan.h"
#include "actions/grub_scripts_survey.h"
#include "exec/text_decode.h"
#include "exec/tool_query.h"
#include "probe/boot_order.h"
#include "probe/boot_tools.h"
#include "probe/disk_probes.h"

namespace {

const QString ESP_TYPE = QStringLiteral("c12a7328-f81f-11d2-ba4b-00a0c93ec93b");
const QString SECURE_BOOT_VARIABLE =
    QStringLiteral("/sys/firmware/efi/efivars/SecureBoot-8be4df61-93ca-11d2-aa0d-00e098032b8c");

// lsblk prints a column as a string, a number (sizes under -b) or null.
QString json_text(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toInteger());
    return {};
}

// Reads lsblk's list, flat (each line naming its parent in PKNAME) or as a
// tree ("children"); `parent` is the path of the enclosing node in a tree.
void read_lsblk_nodes(const QJsonArray &nodes, const QString &parent, QList<BlockDevice> &out, QStringList &parents,
                      QStringList &tran)
{
    for (const QJsonValue &node : nodes) {
        const QJsonObject object = node.toObject();
        BlockDevice device;
        device.path = json_text(object, "path");
        device.type = json_text(object, "type");
        device.fstype = json_text(object, "fstype");
        device.partuuid = json_text(object, "partuuid").toLower();
        device.parttype = json_text(object, "parttype").toLower();
        const QJsonValue avail = object.value(QLatin1String("fsavail"));
        if (avail.isDouble())
            device.fsavail = avail.toInteger();
        else if (avail.isString() && !avail.toString().isEmpty())
            device.fsavail = avail.toString().toLongLong();
        device.mountpoint = json_text(object, "mountpoint");
        const QString pkname = json_text(object, "pkname");
        QString parent_path = parent;
        if (parent_path.isEmpty() && !pkname.isEmpty())
            parent_path = pkname.startsWith(QLatin1Char('/')) ? pkname : QStringLiteral("/dev/") + pkname;
        out.append(device);
        parents.append(parent_path);
        tran.append(json_text(object, "tran"));
        read_lsblk_nodes(object.value(QLatin1String("children")).toArray(), device.path, out, parents, tran);
    }
}

std::optional<QString> findmnt_source_in(const QJsonArray &nodes, const QString &target)
{
    for (const QJsonValue &node : nodes) {
        const QJsonObject object = node.toObject();
        if (object.value(QLatin1String("target")).toString() == target) {
            QString source = object.value(QLatin1String("source")).toString();
            // A btrfs subvolume shows as "/dev/sda2[/@]".
            const qsizetype bracket = source.indexOf(QLatin1Char('['));
            if (bracket > 0)
                source.truncate(bracket);
            return source;
        }
        if (auto found = findmnt_source_in(object.value(QLatin1String("children")).toArray(), target))
            return found;
    }
    return std::nullopt;
}

// FAT ignores case, and firmware entries and installers spell the same path
// differently ("\EFI\BOOT\BOOTX64.EFI", "EFI/boot/bootx64.efi").
// Every EFI program is a PE image, which begins with "MZ"; a loader that does
// not was overwritten or cut short.
bool is_efi_program(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(2) == "MZ";
}

std::optional<QFileInfo> find_ignoring_case(const QString &base, const QString &relative)
{
    QString dir = base;
    const QStringList parts = relative.split(QRegularExpression(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QStringList names = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QString match;
        for (const QString &name : names) {
            if (name.compare(parts.at(i), Qt::CaseInsensitive) == 0) {
                match = name;
                break;
            }
        }
        if (match.isEmpty())
            return std::nullopt;
        dir += QLatin1Char('/') + match;
    }
    QFileInfo info(dir);
    if (!info.exists())
        return std::nullopt;
    return info;
}

// Milliseconds: a GRUB upgrade rewrites the loader and the modules within the same second.
// FAT keeps a file's time in steps of two seconds, rounded down: a loader that
// grub-install writes just after its modules can read up to two seconds older
// than they do. Only a loader older by a whole step is older for sure.
bool older_on_fat(qint64 fat_mtime_ms, qint64 other_mtime_ms)
{
    constexpr qint64 fat_time_step_ms = 2000;
    return fat_mtime_ms + fat_time_step_ms <= other_mtime_ms;
}

qint64 mtime_of(const QFileInfo &info)
{
    return info.lastModified().toMSecsSinceEpoch();
}

const BlockDevice *device_by_path(const QList<BlockDevice> &devices, const std::optional<QString> &path)
{
    if (!path)
        return nullptr;
    for (const BlockDevice &device : devices)
        if (device.path == *path)
            return &device;
    return nullptr;
}

const BlockDevice *device_by_partuuid(const QList<BlockDevice> &devices, const QString &partuuid)
{
    for (const BlockDevice &device : devices)
        if (!device.partuuid.isEmpty() && device.partuuid == partuuid)
            return &device;
    return nullptr;
}

bool on_usb(const BlockDevice &device)
{
    return device.transport == QLatin1String("usb");
}

QString short_name(const QString &path)
{
    return path.startsWith(QLatin1String("/dev/")) ? path.mid(5) : path;
}

QString mib(qint64 bytes)
{
    return QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1);
}

LogLine ok(const QString &text)
{
    return {text + QLatin1Char('\n'), QStringLiteral("ok")};
}
LogLine warn(const QString &text)
{
    return {text + QLatin1Char('\n'), QStringLiteral("warn")};
}
LogLine err(const QString &text)
{
    return {text + QLatin1Char('\n'), QStringLiteral("err")};
}

bool is_mint_label(const FirmwareEntry &entry)
{
    return entry.label.compare(boot_tools::BOOTLOADER_ID, Qt::CaseInsensitive) == 0;
}

} // namespace

QList<BlockDevice> parse_lsblk_json(const QByteArray &json)
{
    // {"blockdevices": [{"path": "/dev/sda", "tran": "sata", ..., "children": [{"path": "/dev/sda1", ...}]}]}
    // Flat:  {"blockdevices": [{"path": "/dev/sda1", "pkname": "sda", "type": "part", "tran": null, ...}, ...]}
    QList<BlockDevice> devices;
    QStringList parents;
    QStringList tran;
    const QJsonDocument document = QJsonDocument::fromJson(json);
    read_lsblk_nodes(document.object().value(QLatin1String("blockdevices")).toArray(), {}, devices, parents, tran);
    // PKNAME names one level up only (an LVM volume's parent is a partition),
    // so the disk is found by walking up; TRAN is set on the disk's line alone.
    for (qsizetype i = 0; i < devices.size(); ++i) {
        qsizetype top = i;
        for (int depth = 0; depth < 16 && !parents.at(top).isEmpty(); ++depth) {
            qsizetype up = -1;
            for (qsizetype j = 0; j < devices.size(); ++j)
                if (devices.at(j).path == parents.at(top))
                    up = j;
            if (up < 0)
                break;
            top = up;
        }
        devices[i].disk = devices.at(top).path;
        devices[i].transport = tran.at(top);
    }
    return devices;
}

std::optional<QString> parse_findmnt_source(const QByteArray &json, const QString &target)
{
    // {"filesystems": [{"target": "/", "source": "/dev/sda2", "fstype": "ext4", "children": [...]}]}
    const QJsonDocument document = QJsonDocument::fromJson(json);
    return findmnt_source_in(document.object().value(QLatin1String("filesystems")).toArray(), target);
}

FirmwareBoot parse_efibootmgr_verbose(const QString &output)
{
    //   BootOrder: 0001,0000
    //   Boot0001* ubuntu	HD(1,GPT,6754ec72-...,0x800,0x80000)/File(\EFI\ubuntu\shimx64.efi)
    static const QRegularExpression entry_line(QStringLiteral("^Boot([0-9A-Fa-f]{4})(\\*?) (.*)$"));
    static const QRegularExpression hd(QStringLiteral("HD\\([^,]*,GPT,([0-9A-Fa-f-]{36})"));
    static const QRegularExpression file(QStringLiteral("File\\(([^)]*)\\)"));
    FirmwareBoot boot;
    for (const QString &raw : output.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1String("BootCurrent:"))) {
            boot.current = line.mid(12).trimmed();
        } else if (line.startsWith(QLatin1String("BootOrder:"))) {
            for (const QString &num : line.mid(10).split(QLatin1Char(','), Qt::SkipEmptyParts))
                boot.order.append(num.trimmed().toUpper());
        } else if (const auto match = entry_line.match(line); match.hasMatch()) {
            FirmwareEntry entry;
            entry.num = match.captured(1).toUpper();
            entry.active = !match.captured(2).isEmpty();
            // The label ends at the tab before the device path.
            const QString rest = match.captured(3);
            const qsizetype tab = rest.indexOf(QLatin1Char('\t'));
            entry.label = (tab < 0 ? rest : rest.left(tab)).trimmed();
            const QString path = tab < 0 ? QString() : rest.mid(tab + 1);
            if (const auto uuid = hd.match(path); uuid.hasMatch())
                entry.partuuid = uuid.captured(1).toLower();
            if (const auto name = file.match(path); name.hasMatch())
                entry.file = name.captured(1);
            boot.entries.append(entry);
        }
    }
    return boot;
}

std::optional<bool> parse_secure_boot(const QByteArray &variable)
{
    if (variable.size() < 5)
        return std::nullopt;
    return variable.at(4) == 1;
}

bool grub_menu_offers_windows(const QString &grub_cfg)
{
    // menuentry 'Windows Boot Manager (on /dev/sda1)' --class windows --class os $menuentry_id_option ...
    for (const QString &line : grub_cfg.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("menuentry")) && line.contains(QLatin1String("windows"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

MachineFacts gather_machine_facts(const QString &root)
{
    MachineFacts facts;
    facts.uefi = QFileInfo(root + QStringLiteral("/sys/firmware/efi")).isDir();

    if (const auto lsblk =
            query_tool({QStringLiteral("lsblk"), QStringLiteral("-J"), QStringLiteral("-b"), QStringLiteral("-o"),
                        QStringLiteral("PATH,PKNAME,TYPE,TRAN,FSTYPE,UUID,PARTUUID,PARTTYPE,FSAVAIL,"
                                       "MOUNTPOINT")}))
        facts.devices = parse_lsblk_json(lsblk->out.toUtf8());
    if (const auto findmnt = query_tool({QStringLiteral("findmnt"), QStringLiteral("-J"), QStringLiteral("-o"),
                                         QStringLiteral("TARGET,SOURCE,FSTYPE")})) {
        const QByteArray json = findmnt->out.toUtf8();
        facts.root_source = parse_findmnt_source(json, QStringLiteral("/"));
        facts.esp_source = parse_findmnt_source(json, QStringLiteral("/boot/efi"));
    }
    if (facts.root_source)
        facts.root_stack = probe_device_ancestry(*facts.root_source);
    if (facts.uefi) {
        if (const auto efibootmgr = query_tool({QStringLiteral("efibootmgr"), QStringLiteral("-v")}))
            facts.firmware = parse_efibootmgr_verbose(efibootmgr->out);
    }

    if (facts.esp_source) {
        const QString esp = root + QStringLiteral("/boot/efi");
        facts.esp_readable = ::access(QFile::encodeName(esp).constData(), R_OK | X_OK) == 0;
        const std::optional<QFileInfo> grub = find_ignoring_case(esp, QStringLiteral("EFI/ubuntu/grubx64.efi"));
        facts.has_grub = grub.has_value();
        facts.grub_damaged = grub && !is_efi_program(grub->filePath());
        facts.has_shim = find_ignoring_case(esp, QStringLiteral("EFI/ubuntu/shimx64.efi")).has_value();
        facts.has_windows = find_ignoring_case(esp, QStringLiteral("EFI/Microsoft/Boot/bootmgfw.efi")).has_value();
        if (const auto fallback = find_ignoring_case(esp, QStringLiteral("EFI/BOOT/BOOTX64.EFI")))
            facts.fallback_mtime = mtime_of(*fallback);
        const BlockDevice *esp_device = device_by_path(facts.devices, facts.esp_source);
        for (const FirmwareEntry &entry : std::as_const(facts.firmware.entries)) {
            if (esp_device && entry.partuuid && entry.file && *entry.partuuid == esp_device->partuuid &&
                find_ignoring_case(esp, *entry.file))
                facts.present_entry_files.append(*entry.file);
        }
    }

    const QFileInfoList modules = QDir(root + QStringLiteral("/boot/grub/x86_64-efi"))
                                      .entryInfoList({QStringLiteral("*.mod")}, QDir::Files, QDir::Time);
    if (!modules.isEmpty())
        facts.newest_module_mtime = mtime_of(modules.first());

    if (facts.uefi) {
        QFile variable(root + SECURE_BOOT_VARIABLE);
        if (variable.open(QIODevice::ReadOnly))
            facts.secure_boot = parse_secure_boot(variable.read(64));
    }

    QFile grub_cfg(root + QStringLiteral("/boot/grub/grub.cfg"));
    if (grub_cfg.open(QIODevice::ReadOnly))
        facts.menu_offers_windows = grub_menu_offers_windows(decode_locale(grub_cfg.readAll()));

    const GrubScriptListing listing = list_grub_scripts(root + GRUB_SCRIPTS_DIR);
    if (!listing.error) {
        try {
            facts.unowned_scripts = unowned_paths(listing.paths);
        } catch (const DpkgQueryError &failure) {
            // A damaged package database answers nothing about ownership.
            const QString said = failure.first_error_line().isEmpty()
                                     ? QStringLiteral("it printed no error message")
                                     : QStringLiteral("dpkg said: ") + failure.first_error_line();
            facts.script_owners_unreadable =
                dpkg_query_failure(failure.code(), failure.first_error_line()) + QStringLiteral(" (%1)").arg(said);
        }
    }
    return facts;
}

namespace {

LogLine borrowed_esp_warning()
{
    return warn(QStringLiteral("This USB system mounts the internal drive's ESP at /boot/efi, so it boots only on this "
                               "machine. → press 5 (it switches /etc/fstab to the USB drive's own ESP), then press 5 "
                               "again."));
}

// What the ESP's own files say: which loaders it holds and, on a USB drive,
// whether its fallback loader is there and current.
void append_esp_loader_findings(QList<LogLine> &lines, const MachineFacts &facts, const BlockDevice *esp_device,
                                bool running_from_usb)
{
    QStringList loaders;
    if (facts.has_shim)
        loaders.append(QStringLiteral("GRUB with shim (EFI/ubuntu)"));
    else if (facts.has_grub)
        loaders.append(QStringLiteral("GRUB (EFI/ubuntu)"));
    if (facts.has_windows)
        loaders.append(QStringLiteral("Windows Boot Manager (EFI/Microsoft)"));
    if (facts.fallback_mtime)
        loaders.append(QStringLiteral("the fallback loader (EFI/BOOT/BOOTX64.EFI)"));
    lines.append(loaders.isEmpty() ? warn(QStringLiteral("The ESP holds no boot loader. → press %1.")
                                              .arg(running_from_usb ? QStringLiteral("5") : QStringLiteral("4")))
                                   : ok(QStringLiteral("The ESP holds: %1.").arg(loaders.join(QStringLiteral(", ")))));

    if (running_from_usb && esp_device && !on_usb(*esp_device)) {
        lines.append(borrowed_esp_warning());
    } else if (running_from_usb && esp_device) {
        if (!facts.fallback_mtime) {
            lines.append(warn(QStringLiteral("The USB drive's ESP has no fallback loader (EFI/BOOT/BOOTX64.EFI), "
                                             "so other machines cannot boot it. → press 5.")));
        } else if (facts.newest_module_mtime && older_on_fat(*facts.fallback_mtime, *facts.newest_module_mtime)) {
            lines.append(warn(QStringLiteral("The USB drive's fallback loader (EFI/BOOT/BOOTX64.EFI) is older "
                                             "than GRUB's modules in /boot/grub/x86_64-efi: after the GRUB upgrade "
                                             "the drive may no longer boot. → press 5 again.")));
        } else if (facts.newest_module_mtime) {
            lines.append(ok(QStringLiteral("The USB drive's fallback loader is as new as GRUB's modules.")));
        }
    } else if (!running_from_usb && esp_device && !on_usb(*esp_device) && !facts.has_grub && !facts.has_shim &&
               !loaders.isEmpty()) {
        lines.append(err(QStringLiteral("The internal ESP has no GRUB in EFI/ubuntu, so Mint cannot start "
                                        "from it. → press 4.")));
    }
    if (facts.grub_damaged) {
        lines.append(err(QStringLiteral("EFI/ubuntu/grubx64.efi on the ESP is damaged (it is not an EFI program), so "
                                        "the firmware cannot start GRUB from it. → press 4%1.")
                             .arg(running_from_usb ? QStringLiteral(" from the internal Mint") : QString())));
    }
}

} // namespace

QList<LogLine> summary_findings(const MachineFacts &facts)
{
    QList<LogLine> lines;
    const BlockDevice *esp_device = device_by_path(facts.devices, facts.esp_source);
    // One USB disk under the running system makes it a USB system, as for buttons 5 and 8.
    const bool running_from_usb = stack_transport(facts.root_stack) == QLatin1String("usb");

    if (facts.root_source && !facts.root_stack.disks.isEmpty()) {
        QStringList disks;
        for (const PhysicalDisk &disk : facts.root_stack.disks)
            disks.append(short_name(disk.path));
        lines.append(ok(
            QStringLiteral("The running system is on %1 (%2 on %3).")
                .arg(running_from_usb ? QStringLiteral("an external USB drive") : QStringLiteral("the internal drive"),
                     short_name(*facts.root_source), disks.join(QStringLiteral(", ")))));
    } else if (facts.root_source) {
        lines.append(
            ok(QStringLiteral("The running system is on %1 (its drive was not identified).").arg(*facts.root_source)));
    }

    if (facts.uefi) {
        lines.append(ok(QStringLiteral("Booted through UEFI.")));
    } else {
        lines.append(err(QStringLiteral("Not booted through UEFI (legacy BIOS mode): the UEFI boot loader and the "
                                        "firmware's boot entries cannot be managed from here. → restart, open the "
                                        "firmware's boot menu and pick this drive's UEFI entry.")));
    }

    if (!facts.esp_source) {
        lines.append(err(QStringLiteral("No ESP is mounted at /boot/efi, so the boot loaders cannot be checked. → "
                                        "mount it (sudo mount /boot/efi) and press 1 again.")));
    } else {
        const QString esp_name = short_name(esp_device ? esp_device->path : *facts.esp_source);
        const QString where = !esp_device           ? QStringLiteral("on a drive that was not identified")
                              : on_usb(*esp_device) ? QStringLiteral("on the external USB drive")
                                                    : QStringLiteral("on the internal drive");
        if (esp_device && esp_device->fsavail && *esp_device->fsavail < MIN_ESP_FREE) {
            lines.append(warn(QStringLiteral("The ESP at /boot/efi (%1, %2) has only %3 MiB free, too little for a "
                                             "GRUB install. → make room on it before pressing 4, 5, 7 or 8.")
                                  .arg(esp_name, where, mib(*esp_device->fsavail))));
        } else if (esp_device && esp_device->fsavail) {
            lines.append(ok(QStringLiteral("The ESP at /boot/efi is %1 %2, %3 MiB free.")
                                .arg(esp_name, where, mib(*esp_device->fsavail))));
        } else {
            lines.append(ok(QStringLiteral("The ESP at /boot/efi is %1 %2.").arg(esp_name, where)));
        }

        if (facts.esp_readable) {
            append_esp_loader_findings(lines, facts, esp_device, running_from_usb);
        } else {
            lines.append(warn(QStringLiteral("Only root can read the files on the ESP at /boot/efi, so its boot "
                                             "loaders were not checked. → for a full check, start Ostrel as root "
                                             "(sudo ostrel in a terminal) and press 1.")));
            if (running_from_usb && esp_device && !on_usb(*esp_device))
                lines.append(borrowed_esp_warning());
        }
    }

    const FirmwareEntry *mint_entry = nullptr;
    if (facts.uefi) {
        for (const FirmwareEntry &entry : facts.firmware.entries) {
            // Firmware entries of its own (UiApp, the shell, whole disks) name no partition.
            if (!entry.partuuid)
                continue;
            const QString head = QStringLiteral("Boot%1 %2 → ").arg(entry.num, entry.label);
            const QString file = entry.file.value_or(QString());
            const BlockDevice *device = device_by_partuuid(facts.devices, *entry.partuuid);
            if (!device) {
                lines.append(warn(head + QStringLiteral("a partition that is not attached (stale, unless that drive "
                                                        "is unplugged now). → plug that drive in, or leave it: the "
                                                        "firmware skips it.")));
                continue;
            }
            if (is_mint_label(entry) && !on_usb(*device) && !mint_entry)
                mint_entry = &entry;
            const QString place =
                QStringLiteral("%1 %2 (%3)")
                    .arg(on_usb(*device) ? QStringLiteral("USB") : QStringLiteral("internal"),
                         device->parttype == ESP_TYPE ? QStringLiteral("ESP") : QStringLiteral("partition"),
                         short_name(device->path));
            if (esp_device && device->path == esp_device->path && !file.isEmpty() && !facts.esp_readable) {
                lines.append(
                    ok(head + QStringLiteral("%1, %2 (not checked: only root can read that ESP)").arg(place, file)));
            } else if (esp_device && device->path == esp_device->path && !file.isEmpty()) {
                if (facts.present_entry_files.contains(file)) {
                    lines.append(ok(head + QStringLiteral("%1, %2 present").arg(place, file)));
                } else if (is_mint_label(entry)) {
                    lines.append(err(head + QStringLiteral("%1, but %2 is missing there: this entry cannot boot. → "
                                                           "press 4 (it reinstalls GRUB and renews the entry).")
                                                .arg(place, file)));
                } else {
                    lines.append(warn(head + QStringLiteral("%1, but %2 is missing there: a stale entry that cannot "
                                                            "boot. → harmless while it does not boot first (see the "
                                                            "boot order below).")
                                                 .arg(place, file)));
                }
            } else {
                lines.append(
                    ok(head + QStringLiteral("%1, %2 (not checked: that ESP is not mounted)").arg(place, file)));
            }
        }

        if (!mint_entry) {
            lines.append(err(QStringLiteral("The firmware has no \"ubuntu\" entry for Mint on the internal drive, so "
                                            "it cannot start GRUB from there. → press 4 from the internal Mint (it "
                                            "creates the entry).")));
        } else if (!facts.firmware.order.isEmpty()) {
            const QString first = facts.firmware.order.first();
            const QString order = restored_boot_order(mint_entry->num, facts.firmware.order.join(QLatin1Char(',')));
            const FirmwareEntry *first_entry = nullptr;
            for (const FirmwareEntry &entry : facts.firmware.entries)
                if (entry.num == first)
                    first_entry = &entry;
            const QString first_label = first_entry ? first_entry->label : QStringLiteral("(unknown)");
            if (first == mint_entry->num) {
                lines.append(ok(QStringLiteral("Boot%1 %2 boots first: Mint on the internal drive.")
                                    .arg(mint_entry->num, mint_entry->label)));
            } else if (first_label.contains(QLatin1String("Windows Boot Manager"), Qt::CaseInsensitive)) {
                lines.append(warn(QStringLiteral("Windows Boot Manager (Boot%1) boots first, before %2 (Boot%3): the "
                                                 "machine starts Windows without showing the GRUB menu, as after a "
                                                 "Windows update. → press 6 and enter %4")
                                      .arg(first, mint_entry->label, mint_entry->num, order)));
            } else {
                lines.append(warn(QStringLiteral("Boot%1 %2 boots first, not Mint on the internal drive (Boot%3 %4). "
                                                 "→ press 6 and enter %5")
                                      .arg(first, first_label, mint_entry->num, mint_entry->label, order)));
            }
        } else {
            lines.append(
                warn(QStringLiteral("The firmware has no boot order. → press 6 and enter %1").arg(mint_entry->num)));
        }

        if (!facts.secure_boot)
            lines.append(ok(QStringLiteral("Secure Boot is off (the firmware has no Secure Boot setting).")));
        else
            lines.append(
                ok(*facts.secure_boot ? QStringLiteral("Secure Boot is on.") : QStringLiteral("Secure Boot is off.")));
    }

    if (facts.has_windows && facts.menu_offers_windows) {
        if (*facts.menu_offers_windows) {
            lines.append(ok(QStringLiteral("The GRUB menu offers Windows.")));
        } else {
            lines.append(warn(QStringLiteral("Windows is on the ESP (EFI/Microsoft/Boot/bootmgfw.efi), but the GRUB "
                                             "menu has no Windows entry. → set GRUB_DISABLE_OS_PROBER=false in "
                                             "/etc/default/grub, then press 3.")));
        }
    }

    if (facts.unowned_scripts) {
        if (facts.unowned_scripts->isEmpty()) {
            lines.append(ok(QStringLiteral("Every script in /etc/grub.d belongs to a package.")));
        } else {
            QStringList names;
            for (const QString &path : *facts.unowned_scripts)
                names.append(QFileInfo(path).fileName());
            lines.append(warn(QStringLiteral("Scripts in /etc/grub.d that no package owns: %1. → press 7 to move them "
                                             "to a backup (unless you added them yourself).")
                                  .arg(names.join(QStringLiteral(", ")))));
        }
    }

    if (facts.script_owners_unreadable) {
        lines.append(warn(QStringLiteral("The owners of the scripts in /etc/grub.d could not be read, so no script is "
                                         "called foreign: %1. → repair the package database (a missing files "
                                         "list comes back when its package is reinstalled with apt install "
                                         "--reinstall), then press 1 again.")
                              .arg(*facts.script_owners_unreadable)));
    }

    bool problem = false;
    for (const LogLine &line : std::as_const(lines))
        problem = problem || line.tag != QLatin1String("ok");
    if (!problem)
        lines.append(ok(QStringLiteral("Nothing wrong found: this machine should start the GRUB menu.")));
    return lines;
}

QList<LogLine> diagnose_summary(const QString &root)
{
    QList<LogLine> lines{{SUMMARY_HEADER, QStringLiteral("cmd")}};
    try {
        lines.append(summary_findings(gather_machine_facts(root)));
    } catch (const QueryTimedOut &timed_out) {
        lines.append(err(timed_out.user_message().trimmed()));
    } catch (const ToolStartError &failure) {
        lines.append(
            err(QStringLiteral("The summary could not be made: %1").arg(QString::fromLocal8Bit(failure.what()))));
    }
    return lines;
}
