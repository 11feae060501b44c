#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "probe/efi_loader_identity.h"

namespace {

const QString SHIM = QStringLiteral("/usr/lib/shim/shimx64.efi.signed");
const QString GRUB = QStringLiteral("/usr/lib/grub/x86_64-efi-signed/grubx64.efi.signed");

// Debian's signed binaries: from OSTREL_DEBIAN_LOADERS (packages unpacked
// with dpkg-deb -x) or where the packages installed them (tests/fixtures/efi-loaders/README).
QByteArray debian_binary(const QString &path)
{
    const QByteArray unpacked = qgetenv("OSTREL_DEBIAN_LOADERS");
    QFile file(unpacked.isEmpty() ? path : QFile::decodeName(unpacked) + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray windows_stand_in()
{
    QFile der(
        QStringLiteral(OSTREL_SOURCE_DIR "/tests/fixtures/efi-loaders/microsoft-windows-production-pca-2011.der"));
    EXPECT_TRUE(der.open(QIODevice::ReadOnly));
    return "MZ" + der.readAll();
}

TEST(EfiLoaderIdentity, DebiansSignedShimAndGrubAndCopiesCutShort)
{
    const QByteArray shim = debian_binary(SHIM);
    const QByteArray grub = debian_binary(GRUB);
    if (shim.isEmpty() || grub.isEmpty())
        GTEST_SKIP() << "needs shim-signed and grub-efi-amd64-signed, installed or unpacked under "
                        "OSTREL_DEBIAN_LOADERS (tests/fixtures/efi-loaders/README)";
    const struct {
        const char *name;
        QByteArray bytes;
        EfiLoaderKind kind;
    } cases[] = {
        {"shim", shim, EfiLoaderKind::Shim},
        {"grub", grub, EfiLoaderKind::Grub},
        // Signed by Microsoft's third-party CA, not by the Windows one.
        {"shim_is_not_windows", shim.left(shim.indexOf("UEFI SHIM")) + shim.mid(shim.indexOf("UEFI SHIM") + 9),
         EfiLoaderKind::Other},
        {"shim_cut_short", shim.left(64 * 1024), EfiLoaderKind::Other},
        {"grub_without_mz", grub.mid(2), EfiLoaderKind::NotEfiProgram},
        {"windows_stand_in", windows_stand_in(), EfiLoaderKind::WindowsBootManager},
        {"empty", QByteArray(), EfiLoaderKind::NotEfiProgram},
    };
    for (const auto &c : cases)
        EXPECT_EQ(classify_efi_loader(c.bytes), c.kind) << c.name;
}

TEST(EfiLoaderIdentity, AFileThatCannotBeReadIsSaidSo)
{
    QTemporaryDir dir;
    const EfiLoaderIdentity missing = identify_efi_loader(dir.path() + QStringLiteral("/BOOTX64.EFI"));
    EXPECT_EQ(missing.kind, EfiLoaderKind::Unreadable);
    EXPECT_EQ(missing.unreadable, QStringLiteral("No such file or directory"));
    QFile file(dir.path() + QStringLiteral("/BOOTX64.EFI"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(windows_stand_in());
    file.close();
    EXPECT_EQ(identify_efi_loader(file.fileName()), (EfiLoaderIdentity{EfiLoaderKind::WindowsBootManager, {}}));
}

} // namespace
