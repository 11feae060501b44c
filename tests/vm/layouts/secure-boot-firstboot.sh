# First boot with Secure Boot enforced, through shim as EFI/BOOT/BOOTX64.EFI: gives the machine
# its "ubuntu" entry (grub-install installs shim by itself when Secure Boot is on) and takes the
# fallback loader away again.
. ./lib.sh
od -An -tx1 /sys/firmware/efi/efivars/SecureBoot-8be4df61-93ca-11d2-aa0d-00e098032b8c
[ "$(od -An -tx1 /sys/firmware/efi/efivars/SecureBoot-8be4df61-93ca-11d2-aa0d-00e098032b8c | awk '{print $5}')" = 01 ]
grub-install --target=x86_64-efi --efi-directory=/boot/efi --bootloader-id=ubuntu
efibootmgr -v | grep -i 'ubuntu.*shimx64.efi'
rm -rf /boot/efi/EFI/BOOT
efibootmgr -v
ls -lR /boot/efi/EFI
