# First firmware boot of the encrypted USB system (through the usbsys entry): proves that it
# unlocks and boots by itself, and records what the probes will read.
. ./lib.sh
[ "$(cat /etc/ostrel-vm-layout)" = lvm-on-luks ]
findmnt /; findmnt /boot; findmnt /boot/efi
lsblk -o NAME,TYPE,TRAN,FSTYPE,MOUNTPOINT
capture lvm-on-luks-usb-root /
