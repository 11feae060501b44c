# First firmware boot of the encrypted internal system (through EFI/BOOT, empty NVRAM): proves
# that it unlocks and boots by itself, gives it its "ubuntu" entry and takes the fallback loader
# away again, so that only that entry boots it.
. ./lib.sh
[ "$(cat /etc/ostrel-vm-layout)" = lvm-on-luks-internal ]
findmnt /; findmnt /boot; findmnt /boot/efi
[ "$(lsblk -nlso TYPE "$(findmnt -n -v -o SOURCE /)" | paste -sd' ' -)" = "lvm crypt part disk" ]
lsblk -o NAME,TYPE,TRAN,FSTYPE,SIZE,MOUNTPOINT
grub-install --target=x86_64-efi --efi-directory=/boot/efi --bootloader-id=ubuntu
rm -rf /boot/efi/EFI/BOOT
efibootmgr -v
capture lvm-on-luks-internal-root /
