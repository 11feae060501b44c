# Button 4 (or 8, same checks) on the internal system: GRUB reinstalled to the internal ESP.
# Args via env: BUTTON (4|8), AS_USER (root|tester), WANT_TRAN (sata|nvme), DIAGNOSE (1: run
# Diagnose on the broken machine first and check its findings)
. ./common.sh
require "booted the internal system" system_is internal
require "/ is on the internal $WANT_TRAN disk" eq "$(tran_of_mount /)" "$WANT_TRAN"
require "/boot/efi is the internal ESP" eq "$(uuid_of_mount /boot/efi)" 1A2B-3C4D
install_ostrel
# Break what the action must repair: no "ubuntu" entry and a broken loader.
old=$(entry ubuntu)
require "the golden NVRAM has an ubuntu entry" test -n "$old"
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
sync; touch /tmp/before; sleep 1.1
require "the program ran the action to its success line" \
  drive "$AS_USER" button$BUTTON click:$BUTTON confirm done-ok
check "EFI/ubuntu/grubx64.efi rewritten after the press" test /boot/efi/EFI/ubuntu/grubx64.efi -nt /tmp/before
check "EFI/ubuntu/grubx64.efi is an EFI program (MZ)" eq "$(head -c2 /boot/efi/EFI/ubuntu/grubx64.efi)" MZ
check "grub.cfg regenerated" test /boot/grub/grub.cfg -nt /tmp/before
new=$(entry ubuntu)
check "NVRAM has an ubuntu entry again" test -n "$new"
check "the ubuntu entry points at \\EFI\\ubuntu\\grubx64.efi" \
  sh -c "efibootmgr -v | grep -E '^Boot$new' | grep -qi 'EFI.ubuntu.grubx64.efi'"
check "the ubuntu entry is first in BootOrder" eq "$(first_in_order)" "$new"
if [ "$AS_USER" != root ]; then
  # pkexec's PAM session for root, opened on behalf of the test user, is in the journal.
  check "the action went through pkexec as $AS_USER (journal)" \
    sh -c "journalctl -o cat _COMM=pkexec | grep -Eq 'Executing command|session opened for user root\\(uid=0\\) by \\(uid=$(id -u "$AS_USER")\\)'"
  journalctl -o cat _COMM=pkexec | tail -n 5
fi
echo "$new" > "$SHARE/ubuntu-entry"
efibootmgr -v
finish
