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

# A GRUB package update on the USB system, after button 5. On Mint both systems use the id
# "ubuntu"; here the USB system is given that id, and its ESP the EFI/ubuntu folder that an
# update needs before Debian's grub-efi-amd64 runs grub-install there. Without the answers
# button 5 set, that grub-install would replace the firmware's "ubuntu" entry (the internal
# Mint's) with one for the USB disk, and leave the fallback loader as it was.
grub_update() {
  local deb int_esp ubuntu_var before_boot
  deb=$(ls "$SHARE"/debs/grub-efi-amd64_*.deb 2>/dev/null | head -n1)
  require "the GRUB package file is in the share" test -n "$deb"
  echo "installed: $(dpkg-query -W grub-efi-amd64); file: $(basename "$deb")"
  debconf-show grub-efi-amd64
  check "button 5 set: no NVRAM entries from GRUB updates" \
    sh -c "debconf-show grub-efi-amd64 | grep -qx '\* grub2/update_nvram: false'"
  check "button 5 set: GRUB updates renew the fallback loader" \
    sh -c "debconf-show grub-efi-amd64 | grep -qx '\* grub2/force_efi_extra_removable: true'"
  echo 'GRUB_DISTRIBUTOR=ubuntu' > /etc/default/grub.d/zz-ostrel-vm-mint-id.cfg
  mkdir -p /boot/efi/EFI/ubuntu
  int_esp=$(blkid -U "$INTERNAL_ESP_UUID"); mkdir -p /mnt/int-esp
  require "the internal ESP mounts read-only for the comparison" mount -o ro "$int_esp" /mnt/int-esp
  (cd /mnt/int-esp && find . -type f -print0 | sort -z | xargs -0 sha256sum) > /tmp/int-esp.before
  umount /mnt/int-esp
  ubuntu_var=/sys/firmware/efi/efivars/Boot$(entry ubuntu)-8be4df61-93ca-11d2-aa0d-00e098032b8c
  cp "$ubuntu_var" /tmp/ubuntu-entry.before
  bootorder > /tmp/bootorder.before
  before_boot=$(stat -c %Y /boot/efi/EFI/BOOT/BOOTX64.EFI)
  sleep 3   # FAT keeps times in steps of two seconds
  cp "$deb" /var/cache/apt/archives/
  require "the GRUB package reinstalls with dpkg from the local package cache (no network)" \
    env DEBIAN_FRONTEND=noninteractive dpkg -i "/var/cache/apt/archives/$(basename "$deb")"
  mount -o ro "$int_esp" /mnt/int-esp
  (cd /mnt/int-esp && find . -type f -print0 | sort -z | xargs -0 sha256sum) > /tmp/int-esp.after
  umount /mnt/int-esp
  check "after the update: every file on the internal ESP byte-for-byte unchanged" cmp /tmp/int-esp.before /tmp/int-esp.after
  check "after the update: the internal ubuntu entry byte-for-byte unchanged" cmp /tmp/ubuntu-entry.before "$ubuntu_var"
  check "after the update: BootOrder unchanged" eq "$(bootorder)" "$(cat /tmp/bootorder.before)"
  check "after the update: the USB ESP's fallback loader was renewed" \
    test "$(stat -c %Y /boot/efi/EFI/BOOT/BOOTX64.EFI)" -gt "$before_boot"
  check "after the update: the fallback loader is the signed shim the update installed" \
    cmp /boot/efi/EFI/BOOT/BOOTX64.EFI /usr/lib/shim/shimx64.efi.signed
  efibootmgr -v; ls -l --time-style=full-iso /boot/efi/EFI/BOOT /boot/efi/EFI/ubuntu
  rm /etc/default/grub.d/zz-ostrel-vm-mint-id.cfg
}
if [ "${GRUB_UPDATE:-}" = 1 ]; then grub_update; fi
finish
