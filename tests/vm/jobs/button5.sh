# Button 5 pressed twice on the USB-booted system whose fstab mounts the internal ESP, by the
# normal user through the real pkexec: each press must ask for root exactly once.
# Args via env: USB_ESP_UUID (the USB disk's own ESP, default 5E6F-7A8B), LAYOUT (lvm-on-luks:
# the USB system's root is LVM inside LUKS), SECURE_BOOT (1: booted with Secure Boot on).
. ./common.sh
USB_ESP_UUID=${USB_ESP_UUID:-5E6F-7A8B}
require_layout
require "booted the USB system" system_is usb
if [ "${SECURE_BOOT:-}" = 1 ]; then require "booted with Secure Boot on (firmware variable)" secure_boot_on; fi
require "/ is on a usb disk" eq "$(tran_of_mount /)" usb
require "/boot/efi is the internal ESP" eq "$(uuid_of_mount /boot/efi)" 1A2B-3C4D
install_ostrel
add_updater_entry
cp /etc/fstab /tmp/fstab.orig
diagnose_saved tester usb-before
if [ "${LAYOUT:-plain}" = plain ]; then
  check "Diagnose before: the running system is on the USB drive" \
    finding usb-before "The running system is on an external USB drive (sdb2 on sdb)."
else
  check "Diagnose before: the running system is on the USB drive" \
    sh -c "grep -q '^The running system is on an external USB drive (' '$SHARE/diagnose-usb-before.txt'"
fi
check "Diagnose before: the borrowed internal ESP and the button that mends it" finding usb-before \
  "This USB system mounts the internal drive's ESP at /boot/efi, so it boots only on this machine. → press 5 (it switches /etc/fstab to the USB drive's own ESP), then press 5 again."
# /boot/efi is mounted with umask=0077: the normal user cannot look inside, and is told so.
check "Diagnose before, as the normal user: the ESP's files are not claimed missing" finding usb-before \
  "Only root can read the files on the ESP at /boot/efi, so its boot loaders were not checked. → for a full check, start Ostrel as root (sudo ostrel in a terminal) and press 1."
# pkexec opens one PAM session for root per program it runs for someone: one journal line each.
pkexec_runs() { journalctl --sync 2>/dev/null; sleep 1; journalctl -o cat _COMM=pkexec | grep -c 'session opened for user root'; }
runs0=$(pkexec_runs)
require "first press: the program ran the action to its success line" \
  drive tester button5-first click:5 confirm done-ok
runs1=$(pkexec_runs)
check "first press: pkexec ran exactly one command as root (journal: $runs0 -> $runs1)" eq "$((runs1 - runs0))" 1
check "backup /etc/fstab.ostrel.bak is the old fstab" cmp /etc/fstab.ostrel.bak /tmp/fstab.orig
check "/etc/fstab mounts /boot/efi from the USB ESP" \
  grep -Eq "^UUID=$USB_ESP_UUID[[:space:]]+/boot/efi[[:space:]]" /etc/fstab
check "/boot/efi is mounted from the USB ESP now" eq "$(uuid_of_mount /boot/efi)" "$USB_ESP_UUID"
check "/boot/efi's disk is the usb disk" eq "$(tran_of_mount /boot/efi)" usb
diff -u /tmp/fstab.orig /etc/fstab
findmnt /boot/efi
require "second press: the program ran the action to its success line" \
  drive tester button5-second click:5 confirm done-ok
runs2=$(pkexec_runs)
check "second press: install, menu and boot order under one pkexec call (journal: $runs1 -> $runs2)" \
  eq "$((runs2 - runs1))" 1
journalctl -o cat _COMM=pkexec | tail -n 4
check "/boot/efi still the USB ESP" eq "$(uuid_of_mount /boot/efi)" "$USB_ESP_UUID"
check "EFI/BOOT/BOOTX64.EFI on the USB ESP" test -s /boot/efi/EFI/BOOT/BOOTX64.EFI
check "BOOTX64.EFI is an EFI program (MZ)" eq "$(head -c2 /boot/efi/EFI/BOOT/BOOTX64.EFI)" MZ
if [ "${SECURE_BOOT:-}" = 1 ]; then
  # With Secure Boot on the fallback loader must be the signed shim, with the signed GRUB beside it.
  check "BOOTX64.EFI is the signed shim" cmp /boot/efi/EFI/BOOT/BOOTX64.EFI /usr/lib/shim/shimx64.efi.signed
  check "EFI/BOOT/grubx64.efi is the signed GRUB" \
    cmp /boot/efi/EFI/BOOT/grubx64.efi /usr/lib/grub/x86_64-efi-signed/grubx64.efi.signed
  check "Secure Boot is still on" secure_boot_on
fi
# Debian's GRUB package: no grub-efi/install_devices; its fallback question is force_efi_extra_removable.
answers=$(debconf-show grub-efi-amd64)
echo "$answers"
check "GRUB updates write no firmware boot entry (grub2/update_nvram false)" \
  sh -c "printf '%s\n' \"\$1\" | grep -Eq '^[* ] grub2/update_nvram: false\$'" _ "$answers"
check "GRUB updates renew the fallback loader (grub2/force_efi_extra_removable true)" \
  sh -c "printf '%s\n' \"\$1\" | grep -Eq '^[* ] grub2/force_efi_extra_removable: true\$'" _ "$answers"
check "no made-up grub-efi/install_devices question" sh -c "! grep -qx 'Name: grub-efi/install_devices' /var/cache/debconf/config.dat"
ubuntu=$(entry ubuntu)
check "the internal ubuntu entry is first in BootOrder" eq "$(first_in_order)" "$ubuntu"
check "the firmware-updater entry is not first" test "$(first_in_order)" != "$(entry Linux-Firmware-Updater)"
echo "$ubuntu" > "$SHARE/ubuntu-entry"
diagnose_saved root usb-after
check "Diagnose after: the fallback loader is current" \
  finding usb-after "The USB drive's fallback loader is as new as GRUB's modules."
check "Diagnose after: GRUB updates keep to the USB drive" \
  finding usb-after "GRUB updates on this USB system write no firmware boot entry and renew its fallback loader."
check "Diagnose after: the internal ESP is no longer borrowed" \
  sh -c "! grep -q 'mounts the internal drive.s ESP' '$SHARE/diagnose-usb-after.txt'"
efibootmgr -v; ls -lR /boot/efi
finish
