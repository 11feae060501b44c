#include "diagnosis/windows_presence.h"

#include <QCoreApplication>

#include "diagnosis/summary_lines.h"
#include "probe/internal_entry.h"

namespace {

const QString MICROSOFT_RESERVED_TYPE = QStringLiteral("e3c9e316-0b5c-4db8-817d-f92df00215ae");

bool starts_windows(const FirmwareEntry &entry)
{
    QString file = entry.file.value_or(QString());
    file.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return entry.label.compare(QLatin1String("Windows Boot Manager"), Qt::CaseInsensitive) == 0 ||
           file.compare(QLatin1String("\\EFI\\Microsoft\\Boot\\bootmgfw.efi"), Qt::CaseInsensitive) == 0;
}

bool has_microsoft_reserved(const QList<BlockDevice> &devices, const QString &disk)
{
    for (const BlockDevice &device : devices)
        if (device.disk == disk && device.parttype == MICROSOFT_RESERVED_TYPE)
            return true;
    return false;
}

// "an NTFS partition (sda3) beside a Microsoft reserved partition on sda"
std::optional<QString> windows_partition(const QList<BlockDevice> &devices)
{
    for (const BlockDevice &device : devices) {
        const bool ntfs = device.fstype.compare(QLatin1String("ntfs"), Qt::CaseInsensitive) == 0;
        const bool bitlocker = device.fstype.compare(QLatin1String("BitLocker"), Qt::CaseInsensitive) == 0;
        if (device.type != QLatin1String("part") || !(ntfs || bitlocker) ||
            !has_microsoft_reserved(devices, device.disk))
            continue;
        if (ntfs)
            //: %1 is a partition such as sda3, %2 its disk such as sda
            return QCoreApplication::translate("WindowsPresence",
                                               "an NTFS partition (%1) beside a Microsoft reserved partition on %2")
                .arg(short_name(device.path), short_name(device.disk));
        //: %1 is a partition such as sda3, %2 its disk such as sda
        return QCoreApplication::translate("WindowsPresence",
                                           "a BitLocker partition (%1) beside a Microsoft reserved partition on %2")
            .arg(short_name(device.path), short_name(device.disk));
    }
    return std::nullopt;
}

} // namespace

bool is_windows_entry(const FirmwareEntry &entry)
{
    return starts_windows(entry);
}

bool entry_shows_windows(const FirmwareEntry &entry, const MachineFacts &facts)
{
    if (!entry.active || !starts_windows(entry) || facts.devices_unreadable)
        return false;
    const EntryPlace place = entry_place(entry, facts.devices);
    return place == EntryPlace::Internal || place == EntryPlace::Usb;
}

QStringList windows_evidence(const MachineFacts &facts)
{
    QStringList evidence;
    // Firmware keeps a Windows entry long after Windows is gone: only an active
    // one whose partition is on an attached drive shows Windows.
    for (const FirmwareEntry &entry : facts.firmware.entries) {
        if (entry_shows_windows(entry, facts)) {
            //: %1 and %2 are an entry's number and label
            evidence.append(QCoreApplication::translate("WindowsPresence", "the firmware entry Boot%1 %2")
                                .arg(entry.num, entry.label));
            break;
        }
    }
    if (facts.has_windows)
        evidence.append(QCoreApplication::translate("WindowsPresence", "EFI/Microsoft/Boot/bootmgfw.efi on the ESP"));
    if (const auto partition = windows_partition(facts.devices))
        evidence.append(*partition);
    return evidence;
}
