// The PE reader on Debian's real signed loaders and on headers broken in the
// ways a damaged or hostile file breaks them.

#include <gtest/gtest.h>

#include <functional>

#include "probe/pe_sections.h"
#include "support/qt_printers.h"
#include "support/secure_boot_fixtures.h"

namespace {

// Offsets in Debian 12's shimx64.efi.signed (PE32+), as objdump -x shows them.
constexpr qsizetype PE_OFFSET_FIELD = 0x3c;

quint32 u32(const QByteArray &bytes, qsizetype at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

void put_u32(QByteArray &bytes, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

void put_u16(QByteArray &bytes, qsizetype at, quint16 value)
{
    bytes[at] = static_cast<char>(value & 0xff);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

qsizetype pe_offset(const QByteArray &image)
{
    return static_cast<qsizetype>(u32(image, PE_OFFSET_FIELD));
}

// The header of section `index`.
qsizetype section_header(const QByteArray &image, int index)
{
    const qsizetype pe = pe_offset(image);
    const quint16 optional_size = static_cast<quint16>(static_cast<unsigned char>(image.at(pe + 20)) |
                                                       (static_cast<unsigned char>(image.at(pe + 21)) << 8));
    return pe + 24 + optional_size + 40 * index;
}

int sbat_index(const QByteArray &image)
{
    for (int i = 0; i < 96; ++i) {
        if (image.mid(section_header(image, i), 8).startsWith(".sbat\0"))
            return i;
    }
    return -1;
}

TEST(PeSections, ReadsTheSbatSectionsOfDebiansSignedLoaders)
{
    const struct {
        const char *fixture;
        QByteArray sbat;
        quint64 signatures;
    } cases[] = {
        {"shimx64.efi.signed.qz",
         "sbat,1,SBAT Version,sbat,1,https://github.com/rhboot/shim/blob/main/SBAT.md\n"
         "shim,4,UEFI shim,shim,1,https://github.com/rhboot/shim\n"
         "shim.debian,1,Debian,shim,16.1,https://tracker.debian.org/pkg/shim\n",
         19368},
        {"grubx64.efi.signed.qz",
         "sbat,1,SBAT Version,sbat,1,https://github.com/rhboot/shim/blob/main/SBAT.md\n"
         "grub,5,Free Software Foundation,grub,2.06,https://www.gnu.org/software/grub/\n"
         "grub.debian,5,Debian,grub2,2.06-13+deb12u2,https://tracker.debian.org/pkg/grub2\n"
         "grub.debian12,1,Debian,grub2,2.06-13+deb12u2,https://tracker.debian.org/pkg/grub2\n",
         0x5c0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fixture);
        const QByteArray image = loader_fixture(QString::fromLatin1(c.fixture));
        const std::optional<QByteArray> sbat = pe_section_bytes(image, ".sbat");
        ASSERT_TRUE(sbat);
        // GRUB pads its section with NULs up to its size in memory.
        EXPECT_EQ(sbat->left(sbat->indexOf('\0') < 0 ? sbat->size() : sbat->indexOf('\0')), c.sbat);

        const PeReading reading = read_pe_layout(image.left(PE_HEADER_READ_LIMIT), image.size());
        ASSERT_TRUE(reading.layout) << reading.error.toStdString();
        ASSERT_TRUE(reading.layout->certificate_table);
        EXPECT_EQ(reading.layout->certificate_table->size, c.signatures);
        EXPECT_EQ(reading.layout->certificate_table->offset + c.signatures, static_cast<quint64>(image.size()));
        EXPECT_EQ(pe_section_bytes(image, ".nosuch"), std::nullopt);
    }
}

struct Breakage {
    const char *name;
    std::function<void(QByteArray &)> apply;
    const char *error;
};

// Each edit of the real shim's headers must be refused with its reason.
TEST(PeSections, RefusesBrokenHeadersWithTheirReason)
{
    const QByteArray shim = loader_fixture(QStringLiteral("shimx64.efi.signed.qz"));
    const Breakage cases[] = {
        {"no_mz", [](QByteArray &b) { b[0] = 'X'; }, "not an EFI program (no MZ header)"},
        {"pe_offset_past_the_end", [](QByteArray &b) { put_u32(b, PE_OFFSET_FIELD, 0xfffffff0u); },
         "the PE header lies past the end of the headers"},
        {"no_pe_signature", [](QByteArray &b) { b[pe_offset(b)] = 'X'; }, "not an EFI program (no PE signature)"},
        {"too_many_sections", [](QByteArray &b) { put_u16(b, pe_offset(b) + 6, 0xffff); },
         "the header claims 65535 sections"},
        {"unknown_optional_header", [](QByteArray &b) { put_u16(b, pe_offset(b) + 24, 0x0107); },
         "not an EFI program (unknown optional header)"},
        {"optional_header_too_long", [](QByteArray &b) { put_u16(b, pe_offset(b) + 20, 0xffff); },
         "the section table lies past the end of the headers"},
        // Offset + size would wrap in 32 bits: 0xffffff00 + 0x200.
        {"section_offset_overflows",
         [](QByteArray &b) {
             const qsizetype header = section_header(b, sbat_index(b));
             put_u32(b, header + 20, 0xffffff00u);
             put_u32(b, header + 16, 0x200);
         },
         "section .sbat lies past the end of the file (cut short?)"},
        {"section_size_huge",
         [](QByteArray &b) {
             const qsizetype header = section_header(b, sbat_index(b));
             put_u32(b, header + 8, 0xffffffffu);
             put_u32(b, header + 16, 0xffffffffu);
         },
         "section .sbat lies past the end of the file (cut short?)"},
        {"signature_past_the_end",
         [](QByteArray &b) {
             // Security directory: data directory 4 of the PE32+ optional header.
             put_u32(b, pe_offset(b) + 24 + 112 + 4 * 8 + 4, 0xffffffffu);
         },
         "the signature lies past the end of the file (cut short?)"},
        {"cut_short", [](QByteArray &b) { b.truncate(b.size() / 2); },
         "section .text lies past the end of the file (cut short?)"},
    };
    for (const Breakage &c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray image = shim;
        c.apply(image);
        const PeReading reading = read_pe_layout(image.left(PE_HEADER_READ_LIMIT), image.size());
        EXPECT_FALSE(reading.layout);
        EXPECT_EQ(reading.error, QString::fromUtf8(c.error));
        EXPECT_EQ(pe_section_bytes(image, ".sbat"), std::nullopt);
    }
}

// A cut-short GRUB: the section table is whole, the sections are not.
TEST(PeSections, ACutShortLoaderIsRefusedAtTheFirstSectionItLacks)
{
    const QByteArray grub = loader_fixture(QStringLiteral("grubx64.efi.signed.qz"));
    const PeReading reading = read_pe_layout(grub.left(0x1000), 0x20000);
    EXPECT_FALSE(reading.layout);
    EXPECT_EQ(reading.error, QStringLiteral("section mods lies past the end of the file (cut short?)"));
}

} // namespace
