# The second boot of fallback-loader: started from the second entry, Diagnose (as the normal
# user, through pkexec) offers Mint's loader as the fallback loader; the old fallback loader is
# kept, and the firmware's entries for Mint are then deleted, so that the next cold boot can
# only start Mint through EFI/BOOT/BOOTX64.EFI.
. ./common.sh
require "booted the internal system" system_is internal
again=$(entry mint-again)
require "this start came from the second entry, not from ubuntu (first in BootOrder)" \
  sh -c "efibootmgr | grep -qx 'BootCurrent: $again'"
install_ostrel
require "Diagnose offered the fallback-loader fix and it ran to its success line" \
  drive tester fallback click:1 wait-log:'###_Summary' confirm done-ok
check "Diagnose's offer named this start (the driver's note of the question)" \
  grep -rq "but this start came from Boot$again" "$SHARE/drive-fallback"
loader=shimx64.efi
[ -f /boot/efi/EFI/ubuntu/shimx64.efi ] || loader=grubx64.efi
check "EFI/BOOT/BOOTX64.EFI is a copy of EFI/ubuntu/$loader" cmp /boot/efi/EFI/ubuntu/$loader /boot/efi/EFI/BOOT/BOOTX64.EFI
check "the old fallback loader is kept byte for byte" cmp "$SHARE/old-fallback" /boot/efi/EFI/BOOT-kept-by-ostrel-1/BOOTX64.EFI
check "no half-written file is left" sh -c "! ls /boot/efi/EFI/BOOT | grep -q ostrel-new"
ls -l /boot/efi/EFI/BOOT /boot/efi/EFI/BOOT-kept-by-ostrel-1
for label in ubuntu mint-again; do efibootmgr -q -b "$(entry "$label")" -B; done
require "no firmware entry starts Mint any more" sh -c "! efibootmgr | grep -Eq ' (ubuntu|mint-again)\$'"
efibootmgr -v
finish
