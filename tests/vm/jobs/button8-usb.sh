# Button 8 on the system booted from the USB disk: refused, nothing changed.
# Args via env: LAYOUT (lvm-on-luks: the USB system's root is LVM inside LUKS).
. ./common.sh
require_layout
require "booted the USB system" system_is usb
require "/ is on a usb disk" eq "$(tran_of_mount /)" usb
require "/boot/efi is the internal ESP" eq "$(uuid_of_mount /boot/efi)" 1A2B-3C4D
install_ostrel
snapshot > /tmp/before.txt 2>&1
sleep 1.1
require "the program refused with an error box and ran nothing" \
  drive root button8 click:8 refuse quiet:15
snapshot > /tmp/after.txt 2>&1
check "NVRAM, ESP and /boot/grub unchanged" diff -u /tmp/before.txt /tmp/after.txt
cat /tmp/before.txt
finish
