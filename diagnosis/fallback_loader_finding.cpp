#include "diagnosis/fallback_loader_finding.h"

#include <QCoreApplication>

#include "diagnosis/summary_lines.h"
#include "probe/efi_loader_identity.h"

void append_fallback_loader_finding(QList<LogLine> &lines, const MachineFacts &facts)
{
    if (!facts.esp_source || !facts.esp_readable || !facts.fallback_loader)
        return;
    const BlockDevice *esp_device = device_by_path(facts.devices, facts.esp_source);
    // Button 5 writes the fallback loader of a USB drive's ESP, and no other.
    const bool press_5 = esp_device && on_usb(*esp_device);
    const EfiLoaderIdentity &loader = *facts.fallback_loader;
    switch (loader.kind) {
    case EfiLoaderKind::Shim:
    case EfiLoaderKind::Grub:
        //: %1 is the loader's name, such as shim or GRUB
        lines.append(finding::ok(QCoreApplication::translate("FallbackLoaderFinding",
                                                             "The ESP's fallback loader EFI/BOOT/BOOTX64.EFI is %1.")
                                     .arg(efi_loader_name(loader.kind))));
        return;
    case EfiLoaderKind::WindowsBootManager:
        lines.append(finding::warn(
            press_5 ? QCoreApplication::translate(
                          "FallbackLoaderFinding",
                          "The ESP's fallback loader EFI/BOOT/BOOTX64.EFI is Windows Boot Manager, not shim or GRUB: "
                          "a firmware that loses or skips the \"ubuntu\" entry starts Windows from it, without the "
                          "GRUB menu. → press 5.")
                    : QCoreApplication::translate(
                          "FallbackLoaderFinding",
                          "The ESP's fallback loader EFI/BOOT/BOOTX64.EFI is Windows Boot Manager, not shim or GRUB: "
                          "a firmware that loses or skips the \"ubuntu\" entry starts Windows from it, without the "
                          "GRUB menu.")));
        return;
    case EfiLoaderKind::Other:
        lines.append(finding::ok(QCoreApplication::translate(
            "FallbackLoaderFinding",
            "The ESP's fallback loader EFI/BOOT/BOOTX64.EFI is neither shim, GRUB nor Windows Boot Manager.")));
        return;
    case EfiLoaderKind::NotEfiProgram:
        lines.append(finding::warn(
            press_5 ? QCoreApplication::translate(
                          "FallbackLoaderFinding",
                          "The ESP's fallback loader EFI/BOOT/BOOTX64.EFI is damaged (it is not an EFI program). → "
                          "press 5.")
                    : QCoreApplication::translate(
                          "FallbackLoaderFinding",
                          "The ESP's fallback loader EFI/BOOT/BOOTX64.EFI is damaged (it is not an EFI program).")));
        return;
    case EfiLoaderKind::Unreadable:
        //: %1 is the system's reason
        lines.append(finding::warn(
            QCoreApplication::translate("FallbackLoaderFinding",
                                        "The ESP's fallback loader EFI/BOOT/BOOTX64.EFI could not be read (%1), so "
                                        "which loader it is was not checked.")
                .arg(loader.unreadable)));
        return;
    }
}
