# Buttons 8, 4 and 7 on the system booted from the USB disk: each refused, nothing changed.
# Each of them would install GRUB under the id "ubuntu" into the mounted ESP (here the internal
# one) and renew the internal system's firmware entry.
# Args via env: LAYOUT (lvm-on-luks: the USB system's root is LVM inside LUKS).
. ./common.sh
require_layout
require "booted the USB system" system_is usb
require "/ is on a usb disk" eq "$(tran_of_mount /)" usb
require "/boot/efi is the internal ESP" eq "$(uuid_of_mount /boot/efi)" 1A2B-3C4D
install_ostrel
snapshot > /tmp/before.txt 2>&1
sleep 1.1
require "button 8: the program refused with an error box and ran nothing" \
  drive root button8 click:8 refuse quiet:15
# refused_from_usb BUTTON : the button, pressed as root, is refused; the driver's notes stay
# in /tmp/drive-BUTTON.txt so that the refusal's own words can be checked.
refused_from_usb() {
  drive root "button$1" "click:$1" refuse quiet:5 > "/tmp/drive-$1.txt" 2>&1
  local rc=$?
  cat "/tmp/drive-$1.txt"
  return $rc
}
for b in 4 7; do
  check "button $b: the program refused with an error box and ran nothing" refused_from_usb "$b"
  check "button $b: the refusal names the USB drive and points to button 5" \
    grep -Eiq "refusal .*usb.*button 5" "/tmp/drive-$b.txt"
done
snapshot > /tmp/after.txt 2>&1
check "NVRAM, ESP and /boot/grub unchanged" diff -u /tmp/before.txt /tmp/after.txt
cat /tmp/before.txt
finish
