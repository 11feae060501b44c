#pragma once

#include <QByteArray>
#include <QString>

// Which boot loader an EFI program on the ESP is, told by what each one
// carries in its own bytes:
//  - shim: its version record, "UEFI SHIM" (shim 15 and later);
//  - GRUB: its greeting, "Welcome to GRUB!", in every core image;
//  - Windows Boot Manager: the signing certificate Microsoft names for Windows'
//    own boot components, "Microsoft Windows Production PCA 2011" or its
//    successor "Windows UEFI CA 2023", in the signature at the file's end.
//    Shim and other third-party loaders are signed by the separate
//    "Microsoft Corporation UEFI CA 2011" / "Microsoft UEFI CA 2023".
enum class EfiLoaderKind { Shim, Grub, WindowsBootManager, Other, NotEfiProgram, Unreadable };

struct EfiLoaderIdentity {
    EfiLoaderKind kind = EfiLoaderKind::Unreadable;
    QString unreadable; // why, for Unreadable
    bool operator==(const EfiLoaderIdentity &) const = default;
};

// Loaders on an ESP are a few MiB; reading stops here.
inline constexpr qint64 EFI_LOADER_READ_LIMIT = 16 * 1024 * 1024;

EfiLoaderKind classify_efi_loader(const QByteArray &bytes);
EfiLoaderIdentity identify_efi_loader(const QString &path);

// "shim", "GRUB", "Windows Boot Manager"; empty for the others.
QString efi_loader_name(EfiLoaderKind kind);
