# The cold boot after a repair from outside: the system that came up must be the repaired one,
# on its own storage stack, with the ESP its fstab names.
# Args via env: ROOT_UUID (its root file system), ROOT_STACK (lsblk's types from / down to the
# disk, e.g. "lvm crypt part disk"), SUBVOLUME (the btrfs subvolume of /, e.g. /@), ESP_UUID.
. ./common.sh
require "booted the internal system" system_is internal
check "/ is the internal root ($ROOT_UUID)" eq "$(uuid_of_mount /)" "$ROOT_UUID"
check "/ sits on $ROOT_STACK" eq "$(lsblk -nlso TYPE "$(findmnt -n -v -o SOURCE / | tail -n1)" | paste -sd' ' -)" "$ROOT_STACK"
check "/ is on the internal sata disk" eq "$(tran_of_mount /)" sata
if [ -n "${SUBVOLUME:-}" ]; then
  check "/ is the btrfs subvolume $SUBVOLUME" eq "$(findmnt -n -o SOURCE /)" "$(findmnt -n -v -o SOURCE /)[$SUBVOLUME]"
fi
check "/boot/efi is its own ESP ($ESP_UUID)" eq "$(uuid_of_mount /boot/efi)" "$ESP_UUID"
check "the firmware started it through its ubuntu entry" eq "$(efibootmgr | sed -n 's/^BootCurrent: //p')" "$(entry ubuntu)"
findmnt /; findmnt /boot/efi; efibootmgr -v
finish
