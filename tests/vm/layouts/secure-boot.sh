# Gives the internal system the signed boot chain (Debian's grub-install puts shim and the signed
# GRUB wherever the signed packages are installed; here it is asked for explicitly) in EFI/ubuntu,
# and the same as the fallback loader EFI/BOOT/BOOTX64.EFI for the first boot with Secure Boot on
# and an empty NVRAM (with Microsoft's keys). The NVRAM of this boot is not kept.
. ./lib.sh
grub-install --target=x86_64-efi --efi-directory=/boot/efi --bootloader-id=ubuntu --uefi-secure-boot --no-nvram
grub-install --target=x86_64-efi --efi-directory=/boot/efi --removable --uefi-secure-boot --no-nvram
# An unsigned GRUB beside them, for the negative control: it boots only with Secure Boot off.
grub-install --target=x86_64-efi --efi-directory=/boot/efi --bootloader-id=unsigned --no-uefi-secure-boot --no-nvram
ls -lR /boot/efi/EFI
