// The SBAT rule on real revocation levels and on the .sbat sections of
// Debian's signed loaders, real and with older generations.

#include <gtest/gtest.h>

#include <cctype>

#include "probe/pe_sections.h"
#include "probe/sbat.h"
#include "probe/secure_boot_loaders.h"
#include "support/secure_boot_fixtures.h"

namespace {

QList<SbatEntry> sbat_of(const char *fixture)
{
    const std::optional<QByteArray> section = pe_section_bytes(loader_fixture(QString::fromLatin1(fixture)), ".sbat");
    EXPECT_TRUE(section) << fixture;
    return parse_sbat_csv(section.value_or(QByteArray())).value_or(QList<SbatEntry>());
}

SbatLevel level_of(const char *fixture)
{
    const std::optional<SbatLevel> level = parse_sbat_level_variable(sbat_level_variable(QString::fromLatin1(fixture)));
    EXPECT_TRUE(level) << fixture;
    return level.value_or(SbatLevel());
}

TEST(Sbat, ReadsTheRealLevels)
{
    const struct {
        const char *fixture;
        const char *datestamp;
        const char *described;
    } cases[] = {
        {"sbat-level-windows-2024.txt", "2024010900", "shim 4, grub 3, grub.debian 4"},
        {"sbat-level-debian-shim-16.1-automatic.txt", "2025021800", "shim 4, grub 5"},
        {"sbat-level-debian-shim-16.1-latest.txt", "2025051000", "shim 4, grub 5, grub.proxmox 2"},
        {"sbat-level-shim-previous-2023.txt", "2023012900", "shim 2, grub 3, grub.debian 4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        const SbatLevel level = level_of(c.fixture);
        EXPECT_EQ(level.datestamp, QString::fromLatin1(c.datestamp));
        EXPECT_EQ(describe_sbat_level(level), QString::fromLatin1(c.described));
        EXPECT_EQ(level.entries.first(), (SbatEntry{QStringLiteral("sbat"), 1}));
    }
}

TEST(Sbat, ReadsTheLoadersGenerations)
{
    EXPECT_EQ(sbat_of("shimx64.efi.signed.qz"), (QList<SbatEntry>{{"sbat", 1}, {"shim", 4}, {"shim.debian", 1}}));
    EXPECT_EQ(sbat_of("grubx64.efi.signed.qz"),
              (QList<SbatEntry>{{"sbat", 1}, {"grub", 5}, {"grub.debian", 5}, {"grub.debian12", 1}}));
    EXPECT_EQ(sbat_of("grubx64-oldest.efi.qz"),
              (QList<SbatEntry>{{"sbat", 1}, {"grub", 3}, {"grub.debian", 3}, {"grub.debian12", 1}}));
}

struct RevocationCase {
    const char *level;
    const char *loader;
    QStringList revoked;
};

void PrintTo(const RevocationCase &c, std::ostream *os)
{
    *os << c.level << " x " << c.loader;
}

class SbatRevocation : public ::testing::TestWithParam<RevocationCase> {};

TEST_P(SbatRevocation, NamesEveryComponentOlderThanTheLevel)
{
    const RevocationCase &c = GetParam();
    const QList<SbatEntry> loader = sbat_of(c.loader);
    ASSERT_FALSE(loader.isEmpty());
    EXPECT_EQ(sbat_revocations(loader, level_of(c.level)), c.revoked);
}

const char *const WINDOWS = "sbat-level-windows-2024.txt";
const char *const DEBIAN_AUTOMATIC = "sbat-level-debian-shim-16.1-automatic.txt";
const char *const DEBIAN_LATEST = "sbat-level-debian-shim-16.1-latest.txt";
const char *const PREVIOUS_2023 = "sbat-level-shim-previous-2023.txt";

INSTANTIATE_TEST_SUITE_P(
    LevelsByLoaders, SbatRevocation,
    ::testing::Values(
        // Debian's signed loaders as shipped pass every level.
        RevocationCase{WINDOWS, "shimx64.efi.signed.qz", {}},
        RevocationCase{DEBIAN_LATEST, "shimx64.efi.signed.qz", {}},
        RevocationCase{WINDOWS, "grubx64.efi.signed.qz", {}},
        RevocationCase{DEBIAN_AUTOMATIC, "grubx64.efi.signed.qz", {}},
        RevocationCase{DEBIAN_LATEST, "grubx64.efi.signed.qz", {}},
        // An older shim: refused wherever shim 4 is required.
        RevocationCase{WINDOWS, "shimx64-older.efi.qz", {"shim generation 3, the firmware requires 4"}},
        RevocationCase{DEBIAN_AUTOMATIC, "shimx64-older.efi.qz", {"shim generation 3, the firmware requires 4"}},
        RevocationCase{PREVIOUS_2023, "shimx64-older.efi.qz", {}},
        // grub 4 passes Windows' level, not Debian's shim 16.1 level.
        RevocationCase{WINDOWS, "grubx64-older.efi.qz", {}},
        RevocationCase{DEBIAN_AUTOMATIC, "grubx64-older.efi.qz", {"grub generation 4, the firmware requires 5"}},
        // Several components at once, in the level's order.
        RevocationCase{WINDOWS, "grubx64-oldest.efi.qz", {"grub.debian generation 3, the firmware requires 4"}},
        RevocationCase{PREVIOUS_2023, "grubx64-oldest.efi.qz", {"grub.debian generation 3, the firmware requires 4"}},
        RevocationCase{DEBIAN_LATEST, "grubx64-oldest.efi.qz", {"grub generation 3, the firmware requires 5"}}),
    [](const ::testing::TestParamInfo<RevocationCase> &param_info) {
        std::string name = std::string(param_info.param.level) + "_" + param_info.param.loader;
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(Sbat, RefusesCsvThatIsNotOfTheShape)
{
    const struct {
        const char *name;
        QByteArray text;
        std::optional<QList<SbatEntry>> entries;
    } cases[] = {
        {"empty", "", QList<SbatEntry>{}},
        {"padding_only", QByteArray(16, '\0'), QList<SbatEntry>{}},
        {"text_after_the_padding_ignored", QByteArray("shim,4\n\0grub,x", 15), QList<SbatEntry>{{"shim", 4}}},
        {"crlf_and_blank_lines", "sbat,1\r\n\r\ngrub,3\r\n", QList<SbatEntry>{{"sbat", 1}, {"grub", 3}}},
        {"no_generation", "shim\n", std::nullopt},
        {"generation_not_a_number", "shim,four\n", std::nullopt},
        {"generation_negative", "shim,-1\n", std::nullopt},
        {"generation_too_long", "shim,99999999999\n", std::nullopt},
        {"no_component", ",4\n", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parse_sbat_csv(c.text), c.entries);
    }
}

TEST(Sbat, RefusesALevelVariableThatIsNotOfTheShape)
{
    const QByteArray attributes("\x06\x00\x00\x00", 4);
    for (const QByteArray &variable :
         {QByteArray(), attributes, attributes + "shim,4\ngrub,3\n", attributes + "sbat,1,2024010900\nshim,x\n"})
        EXPECT_EQ(parse_sbat_level_variable(variable), std::nullopt) << variable.toStdString();
    // A level that shim wrote with its terminating NUL reads as without it.
    const std::optional<SbatLevel> level =
        parse_sbat_level_variable(attributes + QByteArray("sbat,1,2021030218\n\0", 19));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->datestamp, QStringLiteral("2021030218"));
    EXPECT_EQ(describe_sbat_level(*level), QStringLiteral("no revocations"));
}

TEST(Sbat, JudgesALoaderFileAsTheFirmwareWould)
{
    using Verdict = SbatJudgement::Verdict;
    const SbatLevel level = level_of(WINDOWS);
    BootLoaderFile unreadable;
    unreadable.unreadable = QStringLiteral("Permission denied");
    BootLoaderFile without_sbat;
    BootLoaderFile older;
    older.sbat = sbat_of("shimx64-older.efi.qz");
    BootLoaderFile current;
    current.sbat = sbat_of("shimx64.efi.signed.qz");

    EXPECT_EQ(judge_sbat(unreadable, level).verdict, Verdict::Unreadable);
    EXPECT_EQ(judge_sbat(unreadable, level).detail, QStringLiteral("Permission denied"));
    EXPECT_EQ(judge_sbat(without_sbat, level).verdict, Verdict::NoSbat);
    EXPECT_EQ(judge_sbat(older, level).verdict, Verdict::Revoked);
    EXPECT_EQ(judge_sbat(older, level).detail, QStringLiteral("shim generation 3, the firmware requires 4"));
    EXPECT_EQ(judge_sbat(current, level).verdict, Verdict::Passes);
}

} // namespace
