#include "app/startup_messages.h"

#include <QCoreApplication>

QList<LogLine> startup_messages(bool is_root, bool uefi, const std::function<bool(const QString &)> &tool_found)
{
    QList<LogLine> lines;
    if (!is_root)
        lines.append({QCoreApplication::translate("StartupMessages",
                                                  "Running as normal user: actions that modify the system will\n"
                                                  "ask for your password (pkexec) when you run them.") +
                          QStringLiteral("\n\n"),
                      QStringLiteral("meta")});
    if (!uefi)
        //: %1 is the folder /sys/firmware/efi
        lines.append(
            {QCoreApplication::translate("StartupMessages", "WARNING: %1 not found — this system appears to be\n"
                                                            "booted in legacy BIOS mode, but this tool assumes UEFI.")
                     .arg(QStringLiteral("/sys/firmware/efi")) +
                 QStringLiteral("\n\n"),
             QStringLiteral("warn")});
    for (const char *tool : {"grub-install", "update-grub", "efibootmgr", "lsblk"}) {
        if (!tool_found(QLatin1String(tool)))
            //: %1 is a program such as grub-install
            lines.append({QCoreApplication::translate("StartupMessages", "WARNING: '%1' not found in PATH.")
                                  .arg(QLatin1String(tool)) +
                              QLatin1Char('\n'),
                          QStringLiteral("warn")});
    }
    lines.append(
        {QCoreApplication::translate("StartupMessages", "Ready. Start with action 1 (Diagnose).") + QLatin1Char('\n'),
         QStringLiteral("status")});
    lines.append({QCoreApplication::translate("StartupMessages",
                                              "FYI: system upgrades on internal or external drives can reinstall "
                                              "GRUB and may require repair with this tool. If your menu looks wrong "
                                              "after an upgrade, use button 8.") +
                      QStringLiteral("\n\n"),
                  QStringLiteral("fyi")});
    return lines;
}
