#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>

// SBAT, the generation numbers by which shim and the firmware revoke boot
// loaders. Each shim or GRUB carries its own in a ".sbat" section, one CSV
// line per component ("grub,4,Free Software Foundation,grub,2.12,https://...");
// the firmware's revocation level lists the lowest generation it still
// accepts of each ("sbat,1,2024010900", "shim,4", "grub,3", "grub.debian,4").
// A loader is refused when one of its components is older than the level.

inline constexpr const char *SBAT_LEVEL_VARIABLE =
    "/sys/firmware/efi/efivars/SbatLevelRT-605dab50-e046-4300-abb6-3dd810dd8b23";

struct SbatEntry {
    QString component; // "grub.debian"
    quint32 generation = 0;
    bool operator==(const SbatEntry &) const = default;
};

// The entries of a CSV text (a .sbat section, or the level's lines). The text
// ends at its first NUL (GRUB pads its section with them); empty lines are
// skipped. nullopt when a line has no component or no whole generation number.
std::optional<QList<SbatEntry>> parse_sbat_csv(const QByteArray &text);

struct SbatLevel {
    QString datestamp;        // "2024010900", from the first line "sbat,1,2024010900"
    QList<SbatEntry> entries; // every line, the "sbat" one first
};

// The SbatLevelRT variable as efivarfs shows it: four attribute bytes, then
// the level's text. nullopt when it is too short or not of that shape.
std::optional<SbatLevel> parse_sbat_level_variable(const QByteArray &variable);

// "shim 4, grub 3, grub.debian 4": the level's revocations, its "sbat" line left out.
QString describe_sbat_level(const SbatLevel &level);

// Each component of `loader` that is older than `level` requires,
// "shim generation 3, the firmware requires 4", in the level's order.
QStringList sbat_revocations(const QList<SbatEntry> &loader, const SbatLevel &level);
