#include "app/startup_messages.h"

QList<LogLine> startup_messages(bool is_root, bool uefi, const std::function<bool(const QString &)> &tool_found)
{
    QList<LogLine> lines;
    if (!is_root)
        lines.append({QStringLiteral("Running as normal user: actions that modify the system will\n"
                                     "ask for your password (pkexec) when you run them.\n\n"),
                      QStringLiteral("meta")});
    if (!uefi)
        lines.append({QStringLiteral("WARNING: /sys/firmware/efi not found \u2014 this system appears to be\n"
                                     "booted in legacy BIOS mode, but this tool assumes UEFI.\n\n"),
                      QStringLiteral("warn")});
    for (const char *tool : {"grub-install", "update-grub", "efibootmgr", "lsblk"}) {
        if (!tool_found(QLatin1String(tool)))
            lines.append({QStringLiteral("WARNING: '%1' not found in PATH.\n").arg(QLatin1String(tool)),
                          QStringLiteral("warn")});
    }
    lines.append({QStringLiteral("Ready. Start with action 1 (Diagnose).\n"), QStringLiteral("status")});
    lines.append({QStringLiteral("FYI: system upgrades on internal or external drives can reinstall GRUB and may "
                                 "require repair with this tool. If your menu looks wrong after an upgrade, use "
                                 "button 8.\n\n"),
                  QStringLiteral("fyi")});
    return lines;
}
