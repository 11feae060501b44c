#include "actions/fallback_loader_fix_plan.h"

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

CommandSequence fallback_fix_sequence(const QString &esp)
{
    CommandStep step =
        boot_path_step(QStringLiteral("Install Mint's loader as the ESP's fallback loader"),
                       {QStringLiteral("/bin/sh"), QStringLiteral("-c"), install_script(), QStringLiteral("sh"), esp});
    step.script_in_details = true;
    return {step};
}

QString fallback_fix_explanation(const QString &reason)
{
    return reason +
           QStringLiteral(
               "\n\nMany firmwares (HP, some Lenovo and MSI machines) start only the ESP's fallback loader, "
               "EFI/BOOT/BOOTX64.EFI, or put Windows back first after its updates. This copies Mint's own loader "
               "from EFI/ubuntu (shim, GRUB, MokManager and GRUB's small grub.cfg, the files the \"ubuntu\" entry "
               "starts) into EFI/BOOT, BOOTX64.EFI being shim (or GRUB without shim). Such a firmware then starts "
               "the GRUB menu, which offers Windows too. Nothing is deleted: what EFI/BOOT holds now (often "
               "Windows' own copy of its boot manager) is first copied to ") +
           FALLBACK_KEPT_PREFIX +
           QStringLiteral("<number>, and no firmware entry changes.\n\nTo undo it, copy that folder back:\n"
                          "    sudo cp -r /boot/efi/EFI/BOOT-kept-by-ostrel-<number>/. /boot/efi/EFI/BOOT/\n\n"
                          "Windows can also be told to start Mint itself: in an administrator's command prompt "
                          "in Windows,\n    bcdedit /set {bootmgr} path \\EFI\\ubuntu\\shimx64.efi\n"
                          "(Ostrel does not run that.)");
}
