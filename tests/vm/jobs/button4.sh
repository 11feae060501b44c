# Button 4 (or 8, same checks) on the internal system: GRUB reinstalled to the internal ESP.
# Args via env: BUTTON (4|8), AS_USER (root|tester), WANT_TRAN (sata|nvme), DIAGNOSE (1: run
# Diagnose on the broken machine first and check its findings), ESP_UUID (of the internal ESP,
# default 1A2B-3C4D), SUBVOLUME (the btrfs subvolume "/" must be mounted from, e.g. /@; then
# button 5 must first refuse with "Wrong system"), SECURE_BOOT (1: booted with Secure Boot on,
# the entry boots shim, and Secure Boot must still be on afterwards)
. ./common.sh
require "booted the internal system" system_is internal
require "/ is on the internal $WANT_TRAN disk" eq "$(tran_of_mount /)" "$WANT_TRAN"
ESP_UUID=${ESP_UUID:-1A2B-3C4D}
require "/boot/efi is the internal ESP" eq "$(uuid_of_mount /boot/efi)" "$ESP_UUID"
if [ -n "${SUBVOLUME:-}" ]; then
  require "/ is the btrfs subvolume $SUBVOLUME" eq "$(findmnt -n -o SOURCE /)" "$(findmnt -n -v -o SOURCE /)[$SUBVOLUME]"
fi
if [ "${SECURE_BOOT:-}" = 1 ]; then
  require "booted with Secure Boot on (firmware variable)" secure_boot_on
fi
install_ostrel
if [ -n "${SUBVOLUME:-}" ]; then
  snapshot > /tmp/before5.txt 2>&1
  sleep 1.1
  require "button 5 on the internal btrfs system refuses: \"Wrong system for this action\"" \
    drive root refused5 click:5 refuse:Wrong_system_for_this_action quiet:5
  snapshot > /tmp/after5.txt 2>&1
  check "the refusal changed nothing (NVRAM, ESP, /boot/grub, fstab)" diff -u /tmp/before5.txt /tmp/after5.txt
fi
# Break what the action must repair: no "ubuntu" entry and a broken loader.
old=$(entry ubuntu)
require "the golden NVRAM has an ubuntu entry" test -n "$old"
# The loader the machine's own GRUB install made the entry boot: shim (Debian's grub-install
# installs it wherever the signed packages are, as Mint's does), or GRUB itself.
LOADER=$(efibootmgr -v | grep -E "^Boot$old" | sed -n 's/.*File(\\EFI\\ubuntu\\\([^)]*\)).*/\1/p')
require "the golden ubuntu entry boots a loader in EFI/ubuntu ($LOADER)" test -n "$LOADER"
if [ "${SECURE_BOOT:-}" = 1 ]; then
  require "with Secure Boot on, that loader is shim" eq "$LOADER" shimx64.efi
fi
efibootmgr -q -b "$old" -B
require "ubuntu entry removed before the test" test -z "$(entry ubuntu)"
echo "this is not an EFI program" > /boot/efi/EFI/ubuntu/grubx64.efi
if [ "${DIAGNOSE:-}" = 1 ]; then
  # The broken state, as Diagnose tells it: read from the log the user saved.
  diagnose_saved "$AS_USER" broken
  check "Diagnose: the running system is the internal one" \
    finding broken "The running system is on the internal drive (sda2 on sda)."
  check "Diagnose: the missing ubuntu entry and the button that mends it" finding broken \
    'The firmware has no "ubuntu" entry for Mint on the internal drive, so it cannot start GRUB from there. → press 4 from the internal Mint (it creates the entry).'
  check "Diagnose: the overwritten GRUB loader is called damaged" finding broken \
    "EFI/ubuntu/grubx64.efi on the ESP is damaged (it is not an EFI program), so the firmware cannot start GRUB from it. → press 4."
fi
VIA=
if [ "$AS_USER" != root ]; then
  check "pkaction knows Ostrel's polkit action, its prompt and its program" ostrel_action_installed
  deny_generic_pkexec
  VIA=" (through Ostrel's own polkit action)"
  check "negative control: pkexec's generic action is now refused to $AS_USER" generic_pkexec_refused
fi
sync; touch /tmp/before; sleep 1.1
# As the test user, pkexec's generic action is refused by now: the action can only succeed
# through Ostrel's own.
require "the program ran the action to its success line$VIA" \
  drive "$AS_USER" button$BUTTON click:$BUTTON confirm done-ok
check "EFI/ubuntu/grubx64.efi rewritten after the press" test /boot/efi/EFI/ubuntu/grubx64.efi -nt /tmp/before
check "EFI/ubuntu/grubx64.efi is an EFI program (MZ)" eq "$(head -c2 /boot/efi/EFI/ubuntu/grubx64.efi)" MZ
check "grub.cfg regenerated" test /boot/grub/grub.cfg -nt /tmp/before
new=$(entry ubuntu)
check "NVRAM has an ubuntu entry again" test -n "$new"
check "the ubuntu entry points at \\EFI\\ubuntu\\$LOADER" \
  sh -c "efibootmgr -v | grep -E '^Boot$new' | grep -qi 'EFI.ubuntu.$LOADER'"
if [ "$LOADER" != grubx64.efi ]; then
  check "EFI/ubuntu/$LOADER is an EFI program (MZ)" eq "$(head -c2 "/boot/efi/EFI/ubuntu/$LOADER")" MZ
fi
if [ "${SECURE_BOOT:-}" = 1 ]; then
  check "Secure Boot is still on" secure_boot_on
fi
check "the ubuntu entry is first in BootOrder" eq "$(first_in_order)" "$new"
if [ "$AS_USER" != root ]; then
  # pkexec's PAM session for root, opened on behalf of the test user, is in the journal.
  check "the action went through pkexec as $AS_USER (journal)" \
    sh -c "journalctl -o cat _COMM=pkexec | grep -Eq 'Executing command|session opened for user root\\(uid=0\\) by \\(uid=$(id -u "$AS_USER")\\)'"
  journalctl -o cat _COMM=pkexec | tail -n 5
fi
echo "$new" > "$SHARE/ubuntu-entry"
efibootmgr -v
if [ "${GERMAN:-0}" = 1 ]; then
  # The same user, the program in German (LANGUAGE=de, as a German Mint session sets it): the
  # window, its question and its success line are German, the command it shows is not, and the
  # rebuild really runs as root through pkexec. The driver looks for the German texts below,
  # as translations/ostrel_de.ts has them.
  cat > /tmp/texts-de.json <<'TEXTS'
{
 "title": "Ostrel Version %1",
 "buttons": {
  "1": "1. Diagnose (sicher, nur lesend)",
  "2": "2. Boot-Menü-Einträge anzeigen (grub.cfg)",
  "3": "3. Boot-Menü neu erstellen (update-grub)",
  "4": "4. GRUB neu installieren -> interne ESP",
  "5": "5. Externes Laufwerk selbststartend machen",
  "6": "6. UEFI-Startreihenfolge ändern",
  "7": "7. Tiefenreinigung von GRUB (Boot-Repair-Chaos beseitigen)",
  "8": "8. GRUB-Reparatur nach einem Upgrade"
 },
 "ok_line": "[ OK ] Änderungen geschrieben, Vorgang abgeschlossen.",
 "err_line": "[ !! ] Fertig, aber mit Fehlern -- lesen Sie das Protokoll oben, bevor Sie neu starten.",
 "yes": "Ja",
 "no": "Nein"
}
TEXTS
  chmod 0644 /tmp/texts-de.json
  drive_in_german() { OSTREL_UI_LANGUAGE=de OSTREL_DRIVER_TEXTS=/tmp/texts-de.json drive "$@"; }
  sync; touch /tmp/before-de; sleep 1.1
  require "in German, button 3 ran the rebuild to its German success line" \
    drive_in_german "$AS_USER" german click:3 confirm done-ok
  check "grub.cfg regenerated again" test /boot/grub/grub.cfg -nt /tmp/before-de
  check "the German question has the German title (\"Boot-Menü neu erstellen\")" \
    grep -Fq "question 'Boot-Menü neu erstellen'" "$SHARE/job.log"
  check "the German question shows the command as it runs, untranslated (\"  \$ update-grub\")" \
    grep -Fq '$ update-grub' "$SHARE/drive-german/question-1.txt"
  check "the German question asks in German (\"Fortfahren?\")" grep -Fq 'Fortfahren?' "$SHARE/drive-german/question-1.txt"
  check "the log's success line is German" grep -Fq '[ OK ] Änderungen geschrieben, Vorgang abgeschlossen.' "$SHARE/drive-german/ostrel-log.txt"
  # The prompt polkit gives a German session: asked of polkitd itself with the session's
  # locale, as an authentication agent asks it (pkaction would need de_DE.UTF-8 generated
  # here, which the image has not).
  out=$(busctl --system call org.freedesktop.PolicyKit1 /org/freedesktop/PolicyKit1/Authority \
    org.freedesktop.PolicyKit1.Authority EnumerateActions s de_DE.UTF-8 2>&1 |
    grep -o '"io.github.ostrel.Ostrel.run" "[^"]*" "[^"]*"')
  echo "polkitd for de_DE.UTF-8: $out"
  check "polkitd gives the action's German description and message for a German session" \
    grep -Fq '"Den Bootloader reparieren" "Zum Reparieren des Bootloaders ist eine Legitimierung erforderlich"' <<< "$out"
fi
finish
