#include "diagnosis/fallback_loader_finding.h"

#include "diagnosis/summary_lines.h"
#include "probe/efi_loader_identity.h"

namespace {

const QString FALLBACK = QStringLiteral("The ESP's fallback loader EFI/BOOT/BOOTX64.EFI");

} // namespace

void append_fallback_loader_finding(QList<LogLine> &lines, const MachineFacts &facts)
{
    if (!facts.esp_source || !facts.esp_readable || !facts.fallback_loader)
        return;
    const BlockDevice *esp_device = device_by_path(facts.devices, facts.esp_source);
    // Button 5 writes the fallback loader of a USB drive's ESP, and no other.
    const QString press_5 = esp_device && on_usb(*esp_device) ? QStringLiteral(" → press 5.") : QString();
    const EfiLoaderIdentity &loader = *facts.fallback_loader;
    switch (loader.kind) {
    case EfiLoaderKind::Shim:
    case EfiLoaderKind::Grub:
        lines.append(finding::ok(FALLBACK + QStringLiteral(" is ") + efi_loader_name(loader.kind) + QLatin1Char('.')));
        return;
    case EfiLoaderKind::WindowsBootManager:
        lines.append(finding::warn(FALLBACK +
                                   QStringLiteral(" is Windows Boot Manager, not shim or GRUB: a firmware "
                                                  "that loses or skips the \"ubuntu\" entry starts "
                                                  "Windows from it, without the GRUB menu.") +
                                   press_5));
        return;
    case EfiLoaderKind::Other:
        lines.append(finding::ok(FALLBACK + QStringLiteral(" is neither shim, GRUB nor Windows Boot Manager.")));
        return;
    case EfiLoaderKind::NotEfiProgram:
        lines.append(finding::warn(FALLBACK + QStringLiteral(" is damaged (it is not an EFI program).") + press_5));
        return;
    case EfiLoaderKind::Unreadable:
        lines.append(finding::warn(FALLBACK + QStringLiteral(" could not be read (%1), so which loader it is was not "
                                                             "checked.")
                                                  .arg(loader.unreadable)));
        return;
    }
}
