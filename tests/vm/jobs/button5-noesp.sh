# Button 5 on the USB system whose disk has no FAT partition of its own: refused, nothing changed.
. ./common.sh
require "booted the USB system" system_is usb
require "/ is on a usb disk" eq "$(tran_of_mount /)" usb
require "/boot/efi is the internal ESP" eq "$(uuid_of_mount /boot/efi)" 1A2B-3C4D
usbdisk=/dev/$(lsblk -n -o PKNAME "$(findmnt -n -o SOURCE /)" | head -n1)
require "the USB disk has no FAT partition" sh -c "! lsblk -n -o FSTYPE $usbdisk | grep -q vfat"
lsblk -o NAME,TRAN,FSTYPE,UUID,PARTTYPE "$usbdisk"
install_ostrel
snapshot > /tmp/before.txt 2>&1
sleep 1.1
require "the program refused with an error box and ran nothing" \
  drive root button5 click:5 refuse quiet:15
snapshot > /tmp/after.txt 2>&1
check "NVRAM, ESP, /boot/grub and /etc/fstab unchanged" diff -u /tmp/before.txt /tmp/after.txt
check "no fstab backup made" test ! -e /etc/fstab.ostrel.bak
check "/boot/efi still the internal ESP" eq "$(uuid_of_mount /boot/efi)" 1A2B-3C4D
finish
