# The second boot of fallback-loader: started from the second entry, Diagnose (as the normal
# user, through pkexec) offers Mint's loader as the fallback loader; the old fallback loader is
# kept, and the firmware's entries for Mint and the USB system are then deleted and the
# firmware's own entry for the disk put first, so that the next cold boot can only start Mint
# through EFI/BOOT/BOOTX64.EFI, as a firmware that skips the "ubuntu" entry does.
. ./common.sh
require "booted the internal system" system_is internal
again=$(entry mint-again)
require "this start came from the second entry, not from ubuntu (first in BootOrder)" \
  sh -c "efibootmgr | grep -qx 'BootCurrent: $again'"
install_ostrel
require "Diagnose offered the fallback-loader fix and it ran to its success line" \
  drive tester fallback click:1 wait-log:'###_Summary' confirm done-ok
check "Diagnose's offer named this start (the driver's note of the question, in this job's log)" \
  grep -q "but this start came from Boot$again" "$SHARE/job.log"
loader=shimx64.efi
[ -f /boot/efi/EFI/ubuntu/shimx64.efi ] || loader=grubx64.efi
check "EFI/BOOT/BOOTX64.EFI is a copy of EFI/ubuntu/$loader" cmp /boot/efi/EFI/ubuntu/$loader /boot/efi/EFI/BOOT/BOOTX64.EFI
check "the old fallback loader is kept byte for byte" cmp /root/old-fallback /boot/efi/EFI/BOOT-kept-by-ostrel-1/BOOTX64.EFI
check "no half-written file is left" sh -c "! ls /boot/efi/EFI/BOOT | grep -q ostrel-new"
ls -l /boot/efi/EFI/BOOT /boot/efi/EFI/BOOT-kept-by-ostrel-1
for label in ubuntu mint-again usbsys; do efibootmgr -q -b "$(entry "$label")" -B; done
require "no firmware entry starts Mint or the USB system any more" \
  sh -c "! efibootmgr | grep -Eq ' (ubuntu|mint-again|usbsys)\$'"
disk=$(efibootmgr | sed -n 's/^Boot\([0-9A-F]\{4\}\)\* UEFI QEMU HARDDISK.*/\1/p' | head -n1)
require "the firmware has its own entry for the internal disk" test -n "$disk"
efibootmgr -q -o "$disk,$(bootorder | tr ',' '\n' | grep -vx "$disk" | paste -sd, -)"
require "that entry is first in BootOrder" eq "$(first_in_order)" "$disk"
echo "$disk" > "$SHARE/disk-entry"
efibootmgr -v
finish
