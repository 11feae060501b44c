# Gives the internal system the signed boot chain: shim and Debian's signed GRUB in EFI/ubuntu,
# and the same as the fallback loader EFI/BOOT/BOOTX64.EFI for the first boot with Secure Boot on
# and an empty NVRAM (with Microsoft's keys). The NVRAM of this boot is not kept.
. ./lib.sh
grub-install --target=x86_64-efi --efi-directory=/boot/efi --bootloader-id=ubuntu --uefi-secure-boot --no-nvram
grub-install --target=x86_64-efi --efi-directory=/boot/efi --removable --uefi-secure-boot --no-nvram
ls -lR /boot/efi/EFI
