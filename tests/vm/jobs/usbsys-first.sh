# On the Secure Boot machine's internal system: puts the USB system's entry (its shim in
# EFI/usbsys on the internal ESP, as the golden image made it) first in BootOrder, so that the
# next boot starts the USB system with Secure Boot on. Changes only the NVRAM.
. ./common.sh
require "booted the internal system" system_is internal
require "booted with Secure Boot on (firmware variable)" secure_boot_on
require "the USB system's shim is on the internal ESP" test -s /boot/efi/EFI/usbsys/shimx64.efi
esp=$(findmnt -n -v -o SOURCE /boot/efi)
disk=/dev/$(lsblk -ndo PKNAME "$esp")
part=$(cat "/sys/class/block/${esp#/dev/}/partition")
efibootmgr -q -c -d "$disk" -p "$part" -L usbsys -l '\EFI\usbsys\shimx64.efi'
usbsys=$(entry usbsys)
check "the usbsys entry is made" test -n "$usbsys"
check "the usbsys entry is first in BootOrder" eq "$(first_in_order)" "$usbsys"
efibootmgr -v
finish
