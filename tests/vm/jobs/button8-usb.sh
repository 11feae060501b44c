# Buttons 8 and 7 on the system booted from the USB disk: each refused, nothing changed. Each of
# them would install GRUB under the id "ubuntu" into the mounted ESP (here the internal one) and
# renew the internal system's firmware entry. Button 4 repairs the internal system from here
# instead; answered No, it changes nothing either.
# Args via env: LAYOUT (lvm-on-luks: the USB system's root is LVM inside LUKS).
. ./common.sh
require_layout
require "booted the USB system" system_is usb
require "/ is on a usb disk" eq "$(tran_of_mount /)" usb
require "/boot/efi is the internal ESP" eq "$(uuid_of_mount /boot/efi)" 1A2B-3C4D
install_ostrel
snapshot > /tmp/before.txt 2>&1
sleep 1.1
# refused_from_usb BUTTON SECONDS : the button, pressed as root, is refused and nothing ends for
# SECONDS; the driver's notes stay in /tmp/drive-BUTTON.txt so that the refusal's own words can
# be checked.
refused_from_usb() {
  drive root "button$1" "click:$1" refuse "quiet:$2" > "/tmp/drive-$1.txt" 2>&1
  local rc=$?
  cat "/tmp/drive-$1.txt"
  return $rc
}
require "button 8: the program refused with an error box and ran nothing" refused_from_usb 8 15
check "button 8: the refusal points to button 4, which repairs the internal Mint from here" \
  grep -Eiq "refusal .*button 4" /tmp/drive-8.txt
check "button 7: the program refused with an error box and ran nothing" refused_from_usb 7 5
check "button 7: the refusal names the USB drive and points to button 5" \
  grep -Eiq "refusal .*usb.*button 5" /tmp/drive-7.txt
# Button 4 on a USB system repairs the internal Mint through a chroot: it asks first, and No
# leaves everything as it was.
check "button 4: the program asks to repair the internal Mint; No runs nothing" \
  drive root button4 click:4 decline:Repair_the_internal_Mint quiet:5
snapshot > /tmp/after.txt 2>&1
check "NVRAM, ESP and /boot/grub unchanged" diff -u /tmp/before.txt /tmp/after.txt
cat /tmp/before.txt
finish
