#pragma once

#include <optional>

#include <QString>

// What the firmware's variable store (NVRAM) holds, as efivarfs shows it: one
// file per variable, whose size is the variable's (4 attribute bytes, then its
// data). efivarfs shows no space the firmware still holds for deleted
// variables; only Linux 6.x reports the firmware's own free-space figure, as
// the file system's free space.

inline const QString EFIVARS_DIR = QStringLiteral("/sys/firmware/efi/efivars");
// The kernel's crash dumps (pstore's EFI back end), which nothing removes:
// the usual cause of a full NVRAM. Their GUID is on the kernel's list of
// variables that may be deleted, so a plain rm removes them.
inline const QString CRASH_DUMP_PREFIX = QStringLiteral("dump-type0-");

struct EfivarsSurvey {
    std::optional<QString> unreadable; // why the directory could not be listed
    int variables = 0;
    qint64 variable_bytes = 0;
    int dumps = 0;
    qint64 dump_bytes = 0;
    // The room the kernel would let a new variable take, when it says.
    std::optional<qint64> free_bytes;
};

// Reads EFIVARS_DIR under `root` ("" for the real machine); the reasons name
// the real path.
EfivarsSurvey survey_efivars(const QString &root);
