# First firmware boot of the btrfs machine (through EFI/BOOT): gives it its "ubuntu" entry and
# takes the fallback loader away again, so that only that entry boots it.
. ./lib.sh
[ "$(cat /etc/ostrel-vm-layout)" = btrfs ]
findmnt /; findmnt /home; findmnt /boot/efi
grub-install --target=x86_64-efi --efi-directory=/boot/efi --bootloader-id=ubuntu
rm -rf /boot/efi/EFI/BOOT
efibootmgr -v
capture btrfs-root /
