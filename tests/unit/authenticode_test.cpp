#include <gtest/gtest.h>

#include "probe/authenticode.h"
#include "probe/efi_signature_list.h"
#include "probe/pe_sections.h"
#include "support/qt_printers.h"
#include "support/secure_boot_fixtures.h"

namespace {

// shim-signed's fallback program, whole: its signatures (Microsoft's, through
// the UEFI CAs) carry the digest of the image they sign, so the digest we
// compute must be found among their bytes.
TEST(Authenticode, TheDigestIsTheOneTheSignaturesCarry)
{
    const QByteArray image = loader_fixture(QStringLiteral("fbx64.efi.signed.qz"));
    ASSERT_GT(image.size(), 100'000);
    const std::optional<QByteArray> digest = authenticode_sha256(image);
    ASSERT_TRUE(digest.has_value());
    EXPECT_EQ(digest->size(), 32);
    const PeReading pe = read_pe_layout(image, static_cast<quint64>(image.size()));
    ASSERT_TRUE(pe.layout && pe.layout->certificate_table) << pe.error.toStdString();
    const FileRange table = *pe.layout->certificate_table;
    EXPECT_TRUE(image.mid(static_cast<qsizetype>(table.offset), static_cast<qsizetype>(table.size)).contains(*digest));

    // make-fixtures.py computed the same digest on its own for the dbx that revokes it.
    const std::optional<SignatureDatabase> dbx =
        parse_signature_database(secure_boot_fixture_bytes(QStringLiteral("dbx-ovmf-ms-revoking-fbx64.bin")));
    ASSERT_TRUE(dbx.has_value());
    EXPECT_EQ(dbx->sha256_hashes.size(), 2);
    EXPECT_EQ(dbx->sha256_hashes.last(), *digest);
}

TEST(Authenticode, AnImageThatIsNotWholeHasNoDigest)
{
    const QByteArray image = loader_fixture(QStringLiteral("fbx64.efi.signed.qz"));
    QByteArray wrong_magic = image;
    wrong_magic[0] = 'X';
    for (const QByteArray &broken : {QByteArray(), image.left(0x40), image.left(image.size() / 3), wrong_magic}) {
        SCOPED_TRACE(broken.size());
        EXPECT_EQ(authenticode_sha256(broken), std::nullopt);
    }
}

// OVMF's own dbx holds one entry: the digest of nothing, a placeholder.
TEST(Authenticode, OvmfsDbxListsOneDigest)
{
    const std::optional<SignatureDatabase> dbx =
        parse_signature_database(secure_boot_fixture_bytes(QStringLiteral("dbx-ovmf-ms.bin")));
    ASSERT_TRUE(dbx.has_value());
    EXPECT_EQ(dbx->sha256_hashes, QList<QByteArray>{QByteArray::fromHex(
                                      "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855")});
    EXPECT_TRUE(dbx->certificates.isEmpty());
}

} // namespace
