# The first boot of fallback-loader: a second entry for the internal Mint's own GRUB, set as
# BootNext, so that the next start comes from it while "ubuntu" stays first in BootOrder (what
# Diagnose sees on a firmware that skips its boot order); and a fallback loader that starts
# nothing, standing in for the Windows copy many ESPs hold in EFI/BOOT.
. ./common.sh
require "booted the internal system" system_is internal
require "ubuntu is first in BootOrder" eq "$(first_in_order)" "$(entry ubuntu)"
add_entry_last mint-again '\EFI\ubuntu\grubx64.efi'
efibootmgr -q -n "$(entry mint-again)"
require "BootNext is the second entry" sh -c "efibootmgr | grep -qx 'BootNext: $(entry mint-again)'"
mkdir -p /boot/efi/EFI/BOOT
printf 'MZ stand-in for an earlier fallback loader, which starts nothing\n' > /boot/efi/EFI/BOOT/BOOTX64.EFI
# Kept on the guest's own disk: each boot has a share of its own.
cp /boot/efi/EFI/BOOT/BOOTX64.EFI /root/old-fallback
require "the internal ESP had no other fallback file" eq "$(ls /boot/efi/EFI/BOOT)" BOOTX64.EFI
efibootmgr -v
finish
