#include "actions/fallback_loader_fix_plan.h"

#include <QCoreApplication>

namespace {

// Every file goes to a name of its own first and is renamed over its place
// after it was written whole; the folder EFI/BOOT had is copied aside first
// under the first free number, never replaced.
QString install_script()
{
    return QStringLiteral(
        "esp=$1\n"
        "src=\"$esp/EFI/ubuntu\"\n"
        "dst=\"$esp/EFI/BOOT\"\n"
        "first=shimx64.efi\n"
        "[ -f \"$src/$first\" ] || first=grubx64.efi\n"
        "if [ ! -f \"$src/$first\" ]; then\n"
        "  echo \"ostrel: $src holds neither shimx64.efi nor grubx64.efi: press 4 first; nothing was changed\" >&2\n"
        "  exit 1\n"
        "fi\n"
        "set -- \"$first:BOOTX64.EFI\"\n"
        "for file in grubx64.efi mmx64.efi grub.cfg; do\n"
        "  if [ \"$file\" != \"$first\" ] && [ -f \"$src/$file\" ]; then set -- \"$@\" \"$file:$file\"; fi\n"
        "done\n"
        "need=0\n"
        "for pair; do need=$((need + $(stat -c %s \"$src/${pair%%:*}\"))); done\n"
        "if [ -d \"$dst\" ]; then need=$((need + $(du -s -B1 \"$dst\" | cut -f1))); fi\n"
        "free=$(stat -f -c '%a %S' \"$esp\" | { read -r blocks size; echo $((blocks * size)); })\n"
        "if [ \"$need\" -ge \"$free\" ]; then\n"
        "  echo \"ostrel: the ESP has $free bytes free and this needs $need; nothing was changed\" >&2\n"
        "  exit 1\n"
        "fi\n"
        "if [ -d \"$dst\" ]; then\n"
        "  n=1\n"
        "  while [ -e \"$esp/EFI/BOOT-kept-by-ostrel-$n\" ]; do n=$((n + 1)); done\n"
        "  kept=\"$esp/EFI/BOOT-kept-by-ostrel-$n\"\n"
        "  mkdir \"$kept\" && cp -r --preserve=timestamps \"$dst/.\" \"$kept/\" || exit 1\n"
        "  echo \"Kept what EFI/BOOT held in EFI/BOOT-kept-by-ostrel-$n.\"\n"
        "else\n"
        "  mkdir \"$dst\" || exit 1\n"
        "fi\n"
        "for pair; do\n"
        "  from=${pair%%:*}\n"
        "  to=${pair#*:}\n"
        "  cp \"$src/$from\" \"$dst/$to.ostrel-new\" && sync && mv -f \"$dst/$to.ostrel-new\" \"$dst/$to\" || exit 1\n"
        "  echo \"EFI/BOOT/$to is now a copy of EFI/ubuntu/$from.\"\n"
        "done\n"
        "sync\n");
}

} // namespace

QString fallback_fix_action()
{
    return QCoreApplication::translate("FallbackLoaderFixPlan", "Start Mint by the fallback path\u2026");
}

QString fallback_fix_title()
{
    return QCoreApplication::translate("FallbackLoaderFixPlan", "Install Mint's loader as the fallback loader?");
}

CommandSequence fallback_fix_sequence(const QString &esp)
{
    CommandStep step =
        boot_path_step(QCoreApplication::translate("FallbackLoaderFixPlan",
                                                   "Install Mint's loader as the ESP's fallback loader"),
                       {QStringLiteral("/bin/sh"), QStringLiteral("-c"), install_script(), QStringLiteral("sh"), esp});
    step.script_in_details = true;
    return {step};
}

QString fallback_fix_explanation(const QString &reason)
{
    // The folder and the two command lines are pasted as they are, whatever the language.
    const QString kept = FALLBACK_KEPT_PREFIX + QStringLiteral("<number>");
    const QString undo = QStringLiteral("sudo cp -r /boot/efi/EFI/BOOT-kept-by-ostrel-<number>/. /boot/efi/EFI/BOOT/");
    const QString bcdedit = QStringLiteral("bcdedit /set {bootmgr} path \\EFI\\ubuntu\\shimx64.efi");
    //: %1 is the folder EFI/BOOT is kept in, such as EFI/BOOT-kept-by-ostrel-<number>; %2 is the Linux command that
    //: copies it back, %3 the Windows command that makes Windows start Mint, each on a line of its own.
    return reason + QStringLiteral("\n\n") +
           QCoreApplication::translate(
               "FallbackLoaderFixPlan",
               "Many firmwares (HP, some Lenovo and MSI machines) start only the ESP's fallback loader, "
               "EFI/BOOT/BOOTX64.EFI, or put Windows back first after its updates. This copies Mint's own loader "
               "from EFI/ubuntu (shim, GRUB, MokManager and GRUB's small grub.cfg, the files the \"ubuntu\" entry "
               "starts) into EFI/BOOT, BOOTX64.EFI being shim (or GRUB without shim). Such a firmware then starts "
               "the GRUB menu, which offers Windows too. Nothing is deleted: what EFI/BOOT holds now (often "
               "Windows' own copy of its boot manager) is first copied to %1, and no firmware entry changes.\n\n"
               "To undo it, copy that folder back:\n    %2\n\nWindows can also be told to start Mint itself: in an "
               "administrator's command prompt in Windows,\n    %3\n(Ostrel does not run that.)")
               .arg(kept, undo, bcdedit);
}
