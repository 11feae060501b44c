# Machine states a diagnosis must explain, on the internal system, each captured with the
# system's own tools (capture_state) as fixtures; checks prove each state was really made.
. ./common.sh
require "booted the internal system" system_is internal
capture_state healthy-internal
cat > /etc/grub.d/42_foreign <<'S'
#!/bin/sh
echo 'menuentry "FOREIGN-ENTRY" { true }'
S
chmod 755 /etc/grub.d/42_foreign
check "no package owns the planted script" sh -c '! dpkg -S /etc/grub.d/42_foreign'
capture_state foreign-script
rm -f /etc/grub.d/42_foreign
# A Windows Boot Manager that the firmware boots first, as after a Windows update.
mkdir -p /boot/efi/EFI/Microsoft/Boot
cp /boot/efi/EFI/ubuntu/grubx64.efi /boot/efi/EFI/Microsoft/Boot/bootmgfw.efi
efibootmgr -q -c -d "/dev/$(lsblk -no PKNAME "$(findmnt -n -o SOURCE /boot/efi)")" -p 1 \
  -L "Windows Boot Manager" -l '\EFI\Microsoft\Boot\bootmgfw.efi'
windows=$(entry "Windows Boot Manager")
check "a Windows entry is first in BootOrder" eq "$(first_in_order)" "$windows"
capture_state windows-first
# The loader of the usbsys entry gone: an entry whose file is missing.
mv /boot/efi/EFI/usbsys /boot/efi/EFI/usbsys.away
capture_state entry-file-missing
mv /boot/efi/EFI/usbsys.away /boot/efi/EFI/usbsys
ubuntu=$(entry ubuntu)
efibootmgr -q -b "$ubuntu" -B
check "the ubuntu entry is gone" test -z "$(entry ubuntu)"
capture_state ubuntu-entry-missing
finish
