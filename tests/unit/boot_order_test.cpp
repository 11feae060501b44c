#include <gtest/gtest.h>

#include <QFile>

#include "probe/boot_order.h"

namespace {

QString listing(const char *name)
{
    QFile file(QStringLiteral(OSTREL_SOURCE_DIR "/tests/fixtures/efibootmgr/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name;
    return QString::fromUtf8(file.readAll());
}

struct SnapshotCase {
    const char *fixture;
    std::optional<QString> boot_order;
    std::optional<QString> ubuntu_num;
};

TEST(ParseNvramBootOrder, ReadsOrderAndTheInternalMintEntry)
{
    const SnapshotCase cases[] = {
        {"windows_and_mint.txt", QStringLiteral("0000,0001,2001"), QStringLiteral("0001")},
        // "Boot0003  ubuntu" has no "*": an inactive entry is not the internal installation.
        {"inactive_ubuntu.txt", QStringLiteral("0000,0003"), std::nullopt},
        // Hex digits keep the case efibootmgr printed; "Ubuntu" matches in any case.
        {"lowercase_hex.txt", QStringLiteral("000b,000a,0000"), QStringLiteral("000a")},
        // Of two active ubuntu entries the one BootOrder puts first; "BootXY12" is no entry number.
        {"two_active_ubuntu.txt", QStringLiteral("0004,0001,0000"), QStringLiteral("0004")},
        {"no_boot_order.txt", std::nullopt, QStringLiteral("0001")},
        {"empty_boot_order.txt", QString(), QStringLiteral("0001")},
        {"no_ubuntu.txt", QStringLiteral("0000,2001"), std::nullopt},
    };
    for (const SnapshotCase &c : cases) {
        SCOPED_TRACE(c.fixture);
        const NvramSnapshot snapshot = parse_nvram_boot_order(listing(c.fixture));
        EXPECT_EQ(snapshot.boot_order, c.boot_order);
        EXPECT_EQ(snapshot.ubuntu_num, c.ubuntu_num);
    }
}

TEST(ParseNvramBootOrder, NothingFromEmptyOutputOrStatusLines)
{
    const NvramSnapshot empty = parse_nvram_boot_order(QString());
    EXPECT_FALSE(empty.boot_order);
    EXPECT_FALSE(empty.ubuntu_num);
    // A short line starting "Boot" with "*" and "ubuntu" but no room for four digits.
    const NvramSnapshot short_line = parse_nvram_boot_order(QStringLiteral("Boot1*ubuntu\nBootCurrent: 0001\n"));
    EXPECT_FALSE(short_line.ubuntu_num);
}

TEST(RestoredBootOrder, PutsTheEntryFirstAndKeepsTheRestInOrder)
{
    struct Case {
        const char *ubuntu_num;
        const char *original;
        const char *expected;
    };
    const Case cases[] = {
        {"0001", "0000,0001,2001", "0001,0000,2001"},
        {"0001", "0000, 0001,,2001", "0001,0000,2001"},
        {"0001", "0001", "0001"},
        {"0001", " , ,", "0001"},
        // Missing from the old order: added at the head all the same.
        {"0004", "0000,2001", "0004,0000,2001"},
        // Compared as text, so "000A" is not "000a".
        {"000a", "000A,000a,0000", "000a,000A,0000"},
        // Every copy of the entry goes, not only the first.
        {"0001", "0001,0000,0001", "0001,0000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.original);
        EXPECT_EQ(restored_boot_order(QString::fromLatin1(c.ubuntu_num), QString::fromLatin1(c.original)),
                  QString::fromLatin1(c.expected));
    }
}

TEST(RestoreTexts, AreTheLogLinesOfTheRestore)
{
    EXPECT_EQ(restore_header({"efibootmgr", "-o", "0001,0000,2001"}),
              QStringLiteral("\n### Restoring internal drive boot priority\n$ efibootmgr -o 0001,0000,2001\n"));
    EXPECT_EQ(restore_ok_text(QStringLiteral("0001"), QStringLiteral("0001,0000,2001")),
              QStringLiteral("[ OK ] Internal drive (Boot0001) restored to boot priority 1.\n"
                             "Full boot order: 0001,0000,2001\n"));
    EXPECT_EQ(restore_failed_text(126),
              QStringLiteral("efibootmgr -o exited 126 -- check boot order manually with button 6.\n"));
}

} // namespace
