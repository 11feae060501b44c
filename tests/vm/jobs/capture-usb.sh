# Machine states a diagnosis must explain, on the USB system: first as built (it mounts the
# internal ESP), then made self-booting by hand with the same commands button 5 runs, then
# with GRUB's modules newer than the fallback loader.
. ./common.sh
require "booted the USB system" system_is usb
capture_state usb-mounts-internal-esp
sed -i -E 's|^[^#[:space:]]+([[:space:]]+/boot/efi[[:space:]])|UUID=5E6F-7A8B\1|' /etc/fstab
umount /boot/efi && mount /boot/efi
require "/boot/efi is the USB ESP" eq "$(uuid_of_mount /boot/efi)" 5E6F-7A8B
grub-install --efi-directory=/boot/efi --removable > /dev/null 2>&1
update-grub > /dev/null 2>&1
check "fallback loader written" test -s /boot/efi/EFI/BOOT/BOOTX64.EFI
capture_state usb-selfboot-current
sleep 1.1
touch /boot/grub/x86_64-efi/*.mod
check "modules newer than the fallback loader" test /boot/grub/x86_64-efi/normal.mod -nt /boot/efi/EFI/BOOT/BOOTX64.EFI
capture_state usb-selfboot-stale
finish
