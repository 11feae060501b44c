// The firmware's db read from OVMF's real variable store, and the names
// Debian's dual-signed shim is signed through.

#include <gtest/gtest.h>

#include "probe/efi_signature_list.h"
#include "probe/pe_sections.h"
#include "probe/secure_boot_loaders.h"
#include "probe/x509_names.h"
#include "support/secure_boot_fixtures.h"

namespace {

QStringList names_in(const SignatureDatabase &database)
{
    QStringList names;
    for (const CertificateSubject &subject : database_subjects(database))
        names.append(subject.common_name);
    return names;
}

QByteArray shim_signatures(const char *fixture)
{
    const QByteArray image = loader_fixture(QString::fromLatin1(fixture));
    const PeReading reading = read_pe_layout(image, image.size());
    EXPECT_TRUE(reading.layout && reading.layout->certificate_table);
    if (!reading.layout || !reading.layout->certificate_table)
        return {};
    const FileRange table = *reading.layout->certificate_table;
    return image.mid(static_cast<qsizetype>(table.offset), static_cast<qsizetype>(table.size));
}

const QString PCA_2011 = QStringLiteral("Microsoft Windows Production PCA 2011");
const QString UEFI_CA_2011 = QStringLiteral("Microsoft Corporation UEFI CA 2011");

TEST(SecureBootCertificates, ReadsTheNamesOfOvmfsMicrosoftDb)
{
    const std::optional<SignatureDatabase> plain =
        parse_signature_database(secure_boot_fixture_bytes(QStringLiteral("db-ovmf-ms.bin")));
    ASSERT_TRUE(plain);
    EXPECT_EQ(names_in(*plain), (QStringList{PCA_2011, UEFI_CA_2011}));
    EXPECT_EQ(plain->other_entries, 0);

    const std::optional<SignatureDatabase> updated =
        parse_signature_database(secure_boot_fixture_bytes(QStringLiteral("db-ovmf-ms-with-uefi-ca-2023.bin")));
    ASSERT_TRUE(updated);
    EXPECT_EQ(names_in(*updated), (QStringList{PCA_2011, UEFI_CA_2011, UEFI_CA_2023}));
}

// Debian's shim carries two signatures, through the 2011 and the 2023 CA:
// each db sees the one it holds.
TEST(SecureBootCertificates, FindsTheDbCertificatesAShimIsSignedThrough)
{
    const QByteArray signatures = shim_signatures("shimx64.efi.signed.qz");
    const auto plain = parse_signature_database(secure_boot_fixture_bytes(QStringLiteral("db-ovmf-ms.bin")));
    const auto updated =
        parse_signature_database(secure_boot_fixture_bytes(QStringLiteral("db-ovmf-ms-with-uefi-ca-2023.bin")));
    ASSERT_TRUE(plain && updated);
    EXPECT_EQ(signed_through(signatures, database_subjects(*plain)), QStringList{UEFI_CA_2011});
    EXPECT_EQ(signed_through(signatures, database_subjects(*updated)), (QStringList{UEFI_CA_2011, UEFI_CA_2023}));
    // The GRUB is signed by Debian's own key, which no db holds.
    EXPECT_TRUE(signed_through(shim_signatures("grubx64.efi.signed.qz"), database_subjects(*updated)).isEmpty());
}

TEST(SecureBootCertificates, RefusesADbWhoseListsDoNotAddUp)
{
    const QByteArray db = secure_boot_fixture_bytes(QStringLiteral("db-ovmf-ms.bin"));
    auto with_u32 = [&db](qsizetype at, quint32 value) {
        QByteArray edited = db;
        for (int i = 0; i < 4; ++i)
            edited[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
        return edited;
    };
    // The first list starts after the 4 attribute bytes: type GUID, then list,
    // header and entry sizes.
    const struct {
        const char *name;
        QByteArray variable;
    } cases[] = {
        {"attributes_only_cut", db.left(3)},
        {"list_header_cut", db.left(20)},
        {"list_cut", db.left(db.size() - 1)},
        {"list_size_past_the_end", with_u32(20, 0xfffffff0u)},
        {"list_size_below_its_header", with_u32(20, 10)},
        {"entry_size_zero", with_u32(28, 0)},
        {"entries_not_whole", with_u32(28, 1000)},
        {"header_size_huge", with_u32(24, 0xffffffffu)},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(parse_signature_database(c.variable)) << c.name;
    // No list at all: an empty db.
    const auto empty = parse_signature_database(db.left(4));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->certificates.isEmpty());
}

// Every cut of a real certificate is refused, never read past its end.
TEST(SecureBootCertificates, EveryCutOfACertificateIsRefused)
{
    const auto db = parse_signature_database(secure_boot_fixture_bytes(QStringLiteral("db-ovmf-ms.bin")));
    ASSERT_TRUE(db && !db->certificates.isEmpty());
    const QByteArray certificate = db->certificates.first();
    ASSERT_TRUE(read_certificate_subject(certificate));
    for (qsizetype length = 0; length < certificate.size(); ++length)
        ASSERT_FALSE(read_certificate_subject(certificate.left(length))) << length;
    // A length field of five bytes, or the high-tag form, is not DER a certificate uses.
    EXPECT_FALSE(read_certificate_subject(QByteArray("\x30\x85\x00\x00\x00\x00\x01", 7)));
    EXPECT_FALSE(read_certificate_subject(QByteArray("\x3f\x01\x00", 3)));
}

} // namespace
