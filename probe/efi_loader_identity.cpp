#include "probe/efi_loader_identity.h"

#include <QFile>

EfiLoaderKind classify_efi_loader(const QByteArray &bytes)
{
    // Every EFI program is a PE image, which begins with "MZ".
    if (!bytes.startsWith("MZ"))
        return EfiLoaderKind::NotEfiProgram;
    if (bytes.contains("UEFI SHIM"))
        return EfiLoaderKind::Shim;
    if (bytes.contains("Welcome to GRUB!"))
        return EfiLoaderKind::Grub;
    if (bytes.contains("Microsoft Windows Production PCA 2011") || bytes.contains("Windows UEFI CA 2023"))
        return EfiLoaderKind::WindowsBootManager;
    return EfiLoaderKind::Other;
}

EfiLoaderIdentity identify_efi_loader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {EfiLoaderKind::Unreadable, file.errorString()};
    const QByteArray bytes = file.read(EFI_LOADER_READ_LIMIT);
    if (file.error() != QFileDevice::NoError)
        return {EfiLoaderKind::Unreadable, file.errorString()};
    return {classify_efi_loader(bytes), {}};
}

QString efi_loader_name(EfiLoaderKind kind)
{
    switch (kind) {
    case EfiLoaderKind::Shim:
        return QStringLiteral("shim");
    case EfiLoaderKind::Grub:
        return QStringLiteral("GRUB");
    case EfiLoaderKind::WindowsBootManager:
        return QStringLiteral("Windows Boot Manager");
    case EfiLoaderKind::Other:
    case EfiLoaderKind::NotEfiProgram:
    case EfiLoaderKind::Unreadable:
        break;
    }
    return {};
}
