#pragma once

#include <optional>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One firmware boot entry as efibootmgr lists it.
struct FirmwareEntry {
    QString num; // "0001", letter case as printed
    bool active = false;
    QString label;                   // "ubuntu"
    std::optional<QString> partuuid; // lower case; "6132549e-01" for an MBR partition, as lsblk names it
    std::optional<QString> file;     // "\EFI\ubuntu\shimx64.efi"
    bool operator==(const FirmwareEntry &) const = default;
};

// Entry numbers as efibootmgr prints them and as BootOrder and BootCurrent name
// them: the same number in either letter case.
inline bool same_entry_number(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

struct FirmwareBoot {
    std::optional<QString> current;
    // The entry the firmware starts next, once (an update fwupd scheduled, Windows once).
    std::optional<QString> next;
    // The text after "BootOrder:", trimmed; nullopt when there is no such line.
    std::optional<QString> order_text;
    QStringList order; // its entry numbers, letter case as printed
    QList<FirmwareEntry> entries;
    // Each entry's text after the label's tab as printed, by its number: the
    // device path and the optional data; two entries alike in it start the same.
    QHash<QString, QString> device_paths;
    bool operator==(const FirmwareBoot &) const = default;
};

// Reads efibootmgr's standard output, with or without -v, from any version:
// efibootmgr 17 lists the labels alone, 18 adds each device path after a tab.
FirmwareBoot parse_efibootmgr_listing(const QString &output);

// The label of an entry line: the text between "Boot####* " and the first tab,
// or the rest of the line when it has no tab.
QString entry_label(const QString &after_marker);
