# Secure Boot with a GRUB that the firmware's SBAT level revokes, and a BitLocker partition.
# The level is the real one: shim 16.1 writes its automatic level (grub generation 5) as it
# starts. The revoked GRUB is a real signed one, Debian 12's grub-efi-amd64-signed of an
# earlier point release (grub generation 4), installed from its package file in the share.
# Windows' disk is a small NVMe disk whose partition lsblk reports as BitLocker.
# Checked: Diagnose names the revoked package file; button 4 refuses and changes nothing;
# button 6's real confirmation carries the BitLocker warning (answered No), and so does button
# 4's once the current package is back (answered No); then GRUB is installed from the old
# package by hand (as an un-updated machine has it), and Diagnose names the installed loader
# that the firmware will refuse. The host then proves the refusal real: a cold reboot does not
# start the system.
. ./common.sh
require "booted the internal system" system_is internal
require "booted with Secure Boot on (firmware variable)" secure_boot_on
SBAT_RT=/sys/firmware/efi/efivars/SbatLevelRT-605dab50-e046-4300-abb6-3dd810dd8b23
# efivarfs files cannot be seeked: read them whole, then drop the 4 attribute bytes.
sbat_level() { cat "$SBAT_RT" | tail -c +5; }
echo "SbatLevelRT as shim left it:"; sbat_level; echo
require "the firmware's SBAT level (SbatLevelRT, from shim's start) requires grub generation 5" \
  sh -c "cat '$SBAT_RT' | tail -c +5 | grep -qx 'grub,5'"
lsblk -o NAME,TRAN,FSTYPE,PARTTYPENAME
BITLOCKER=$(lsblk -nlo NAME,FSTYPE | awk '$2 == "BitLocker" { print $1 }' | head -n1)
require "lsblk reports a BitLocker partition ($BITLOCKER)" test -n "$BITLOCKER"
# Both package files of the signed GRUB: the oldest the archive serves, and the current one.
old=$(ls "$SHARE"/debs/grub-efi-amd64-signed_*.deb 2>/dev/null | sort -V | head -n1)
current=$(ls "$SHARE"/debs/grub-efi-amd64-signed_*.deb 2>/dev/null | sort -V | tail -n1)
require "an older and the current grub-efi-amd64-signed package file are in the share ($old, $current)" \
  test -f "$old" -a -f "$current" -a "$old" != "$current"
install_ostrel

SIGNED=/usr/lib/grub/x86_64-efi-signed/grubx64.efi.signed
dpkg -i "$old"
echo "grub-efi-amd64-signed now: $(dpkg-query -W -f='${Version}' grub-efi-amd64-signed)"
require "the older signed GRUB is installed, its SBAT data saying grub generation 4" \
  grep -aq 'grub,4,Free Software Foundation' "$SIGNED"
check "the GRUB in EFI/ubuntu is still the current one (grub generation 5)" \
  grep -aq 'grub,5,Free Software Foundation' /boot/efi/EFI/ubuntu/grubx64.efi

diagnose_saved root before
check "Diagnose: the firmware's level, read from SbatLevelRT" \
  sh -c "sed -n '/^### Summary\$/,\$p' '$SHARE/diagnose-before.txt' | grep -F \"The firmware's SBAT revocation level is\" | grep -Fq 'grub 5'"
check "Diagnose: the package file the next install copies is refused, and why" \
  sh -c "sed -n '/^### Summary\$/,\$p' '$SHARE/diagnose-before.txt' | grep -F 'The signed boot loaders that a GRUB install puts in place are refused by this firmware themselves' | grep -Fq '$SIGNED (grub-efi-amd64-signed): SBAT grub generation 4, the firmware requires 5'"
check "Diagnose: the installed loaders pass" \
  sh -c "sed -n '/^### Summary\$/,\$p' '$SHARE/diagnose-before.txt' | grep -E 'EFI/ubuntu/.*grubx64.efi.* on the internal ESP .* pass(es)? the firmware' >/dev/null"
check "Diagnose: the BitLocker partition and what to do before a change" \
  sh -c "sed -n '/^### Summary\$/,\$p' '$SHARE/diagnose-before.txt' | grep -Fq '$BITLOCKER is encrypted with BitLocker: a change to how this machine starts (buttons 4 to 8) can make Windows ask for its BitLocker recovery key'"

snapshot > /tmp/before.txt 2>&1
sleep 1.1
drive root button4 click:4 refuse quiet:5 > /tmp/drive-4.txt 2>&1; rc=$?
cat /tmp/drive-4.txt
check "button 4: refused with an error box, nothing run" test "$rc" = 0
check "button 4: the refusal names the revoked GRUB and the firmware's level" \
  grep -Fq "this firmware's SBAT revocation level refuses the boot loaders that button 4 would put in place:" /tmp/drive-4.txt
check "button 4: ... with the generations" grep -Fq 'SBAT grub generation 4, the firmware requires 5' /tmp/drive-4.txt
order=$(bootorder)
drive root button6 click:6 type-order:"$order" decline quiet:5 > /tmp/drive-6.txt 2>&1; rc=$?
cat /tmp/drive-6.txt
check "button 6: its confirmation appeared and was answered No" test "$rc" = 0
check "button 6: the confirmation carries the BitLocker warning naming $BITLOCKER" \
  grep -Fq "BitLocker: /dev/$BITLOCKER is encrypted with BitLocker." /tmp/drive-6.txt
# With the current package back, button 4 goes on to its confirmation, which warns of BitLocker.
dpkg -i "$current"
require "the current signed GRUB is installed again (grub generation 5)" \
  grep -aq 'grub,5,Free Software Foundation' "$SIGNED"
drive root button4-current click:4 decline quiet:5 > /tmp/drive-4c.txt 2>&1; rc=$?
cat /tmp/drive-4c.txt
check "button 4 with the current package: its confirmation appeared and was answered No" test "$rc" = 0
check "button 4: the confirmation carries the BitLocker warning naming $BITLOCKER" \
  grep -Fq "BitLocker: /dev/$BITLOCKER is encrypted with BitLocker." /tmp/drive-4c.txt
snapshot > /tmp/after.txt 2>&1
check "the refusal and the declined changes left NVRAM, ESP and /boot/grub unchanged" diff -u /tmp/before.txt /tmp/after.txt
dpkg -i "$old"

# The machine as an un-updated one has it: GRUB installed from the older package, by hand.
grub-install --target=x86_64-efi --efi-directory=/boot/efi --bootloader-id=ubuntu --uefi-secure-boot
require "EFI/ubuntu/grubx64.efi is now the older signed GRUB (grub generation 4)" \
  grep -aq 'grub,4,Free Software Foundation' /boot/efi/EFI/ubuntu/grubx64.efi
require "the ubuntu entry boots shim, first in BootOrder" \
  sh -c "efibootmgr -v | grep -E \"^Boot\$(efibootmgr | sed -n 's/^BootOrder: //p' | cut -d, -f1)\" | grep -qi 'EFI.ubuntu.shimx64.efi'"
diagnose_saved root revoked
check "Diagnose: the installed GRUB will be refused at start-up, with the generations" \
  sh -c "sed -n '/^### Summary\$/,\$p' '$SHARE/diagnose-revoked.txt' | grep -Fq 'grubx64.efi on the internal ESP' && sed -n '/^### Summary\$/,\$p' '$SHARE/diagnose-revoked.txt' | grep -F 'will be refused at start-up (SBAT: grub generation 4, the firmware requires 5)' | grep -Fq 'EFI/ubuntu/grubx64.efi'"
# shim says on the console why it refuses a loader when SHIM_VERBOSE is set (what
# mokutil --set-verbosity true writes: 1, non-volatile, for boot and run time).
printf '\x07\x00\x00\x00\x01' > /sys/firmware/efi/efivars/SHIM_VERBOSE-605dab50-e046-4300-abb6-3dd810dd8b23
check "SHIM_VERBOSE set for the next start" \
  sh -c "cat /sys/firmware/efi/efivars/SHIM_VERBOSE-605dab50-e046-4300-abb6-3dd810dd8b23 | od -An -tx1 | grep -q '07 00 00 00 01'"
efibootmgr -v
finish
