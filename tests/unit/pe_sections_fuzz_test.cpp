// Every truncation and every single-byte change of a real loader's headers:
// the reader must refuse it or give sections that lie within the file, and
// never read outside its buffer (the sanitizer builds check the latter).

#include <gtest/gtest.h>

#include "probe/pe_sections.h"
#include "support/secure_boot_fixtures.h"

namespace {

// The part of the headers that the reader interprets: the DOS header, the PE
// and optional headers and the section table of Debian's shim end before this.
constexpr qsizetype INTERPRETED_HEADERS = 0x300;

// Checks one reading against the promises of the reader; false when broken.
bool within_bounds(const PeReading &reading, quint64 file_size)
{
    if (!reading.layout)
        return !reading.error.isEmpty();
    for (const PeSection &section : reading.layout->sections) {
        if (section.data.offset > file_size || section.data.size > file_size - section.data.offset)
            return false;
    }
    const auto &table = reading.layout->certificate_table;
    return !table || (table->offset <= file_size && table->size <= file_size - table->offset);
}

TEST(PeSectionsFuzz, EveryTruncationOfTheHeadersIsRefusedOrWithinBounds)
{
    const QByteArray shim = loader_fixture(QStringLiteral("shimx64.efi.signed.qz"));
    const QByteArray head = shim.left(PE_HEADER_READ_LIMIT);
    const auto full_size = static_cast<quint64>(shim.size());
    for (qsizetype length = 0; length <= INTERPRETED_HEADERS; ++length) {
        const QByteArray cut = head.left(length);
        // The headers cut alone (a file that short), and cut with the file whole.
        for (const quint64 file_size : {static_cast<quint64>(length), full_size}) {
            const PeReading reading = read_pe_layout(cut, file_size);
            ASSERT_TRUE(within_bounds(reading, file_size)) << "length " << length;
        }
    }
}

TEST(PeSectionsFuzz, EveryCutOfTheWholeFileIsRefusedOrWithinBounds)
{
    for (const char *fixture : {"shimx64.efi.signed.qz", "grubx64.efi.signed.qz"}) {
        const QByteArray image = loader_fixture(QString::fromLatin1(fixture));
        // Every 4 KiB step, and a byte either side of each step.
        for (qsizetype length = 0; length <= image.size(); length += 4096) {
            for (const qsizetype cut : {length - 1, length, length + 1}) {
                if (cut < 0 || cut > image.size())
                    continue;
                const QByteArray part = image.left(cut);
                const PeReading reading = read_pe_layout(part.left(PE_HEADER_READ_LIMIT), part.size());
                ASSERT_TRUE(within_bounds(reading, part.size())) << fixture << " cut at " << cut;
                if (const auto sbat = pe_section_bytes(part, ".sbat")) {
                    ASSERT_LE(sbat->size(), part.size());
                }
            }
        }
        // Whole, it reads: the cuts above were refused because they were cut.
        EXPECT_TRUE(read_pe_layout(image.left(PE_HEADER_READ_LIMIT), image.size()).layout) << fixture;
    }
}

TEST(PeSectionsFuzz, EveryByteOfTheHeadersSetToEachValueIsRefusedOrWithinBounds)
{
    const QByteArray shim = loader_fixture(QStringLiteral("shimx64.efi.signed.qz"));
    QByteArray head = shim.left(PE_HEADER_READ_LIMIT);
    const auto file_size = static_cast<quint64>(shim.size());
    int refused = 0;
    for (qsizetype at = 0; at < INTERPRETED_HEADERS; ++at) {
        const char original = head.at(at);
        for (int value = 0; value < 256; ++value) {
            head[at] = static_cast<char>(value);
            const PeReading reading = read_pe_layout(head, file_size);
            ASSERT_TRUE(within_bounds(reading, file_size)) << "byte " << at << " = " << value;
            refused += reading.layout ? 0 : 1;
        }
        head[at] = original;
    }
    // The changes reached the checks: many of them are refused.
    EXPECT_GT(refused, 1000);
}

// A deterministic stream of random edits, several bytes at once, each run the same.
TEST(PeSectionsFuzz, RandomMultiByteEditsAreRefusedOrWithinBounds)
{
    const QByteArray grub = loader_fixture(QStringLiteral("grubx64.efi.signed.qz"));
    const QByteArray head = grub.left(PE_HEADER_READ_LIMIT);
    quint32 state = 0x12345678u;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    for (int round = 0; round < 20000; ++round) {
        QByteArray edited = head;
        const int edits = 1 + static_cast<int>(next() % 8);
        for (int i = 0; i < edits; ++i)
            edited[static_cast<qsizetype>(next() % INTERPRETED_HEADERS)] = static_cast<char>(next() & 0xff);
        const quint64 file_size = next() % 2 ? static_cast<quint64>(grub.size()) : next() % (grub.size() + 1);
        const QByteArray given = edited.left(static_cast<qsizetype>(std::min<quint64>(file_size, edited.size())));
        const PeReading reading = read_pe_layout(given, file_size);
        ASSERT_TRUE(within_bounds(reading, file_size)) << "round " << round;
    }
}

} // namespace
