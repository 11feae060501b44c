# The first boot of a rescue scenario, on the internal system itself: it must have come up
# through its "ubuntu" entry; then it is made unbootable as a failed upgrade or a wiped ESP leaves
# it: EFI/ubuntu removed from its ESP and its "ubuntu" entry deleted (MOVE_GRUB=1: /boot/grub
# moved away too).
# Args via env: ESP_UUID (the internal ESP), USB_ROOT_UUID, USB_ESP_UUID, USB_OWN_BOOT (1: the
# USB disk is given a boot of its own first, as a self-booting stick has it: its fstab mounts its
# own ESP and its GRUB is that ESP's fallback loader, with a firmware entry "usbsys"; needed
# where the internal ESP that the golden USB system borrows is not there), MOVE_GRUB.
. ./common.sh
require "booted the internal system" system_is internal
require "/boot/efi is the internal ESP" eq "$(uuid_of_mount /boot/efi)" "$ESP_UUID"
old=$(entry ubuntu)
require "the internal system has its ubuntu entry" test -n "$old"
require "the firmware started it through that entry (BootCurrent $old)" \
  eq "$(efibootmgr | sed -n 's/^BootCurrent: //p')" "$old"
echo "$old" > "$SHARE/old-ubuntu-entry"

if [ "${USB_OWN_BOOT:-}" = 1 ]; then
  usbroot=$(blkid -U "$USB_ROOT_UUID"); usbesp=$(blkid -U "$USB_ESP_UUID")
  require "the USB disk's root and ESP are attached ($usbroot, $usbesp)" test -b "$usbroot" -a -b "$usbesp"
  require "they are on a usb disk" eq "$(lsblk -ndo TRAN "/dev/$(lsblk -no PKNAME "$usbesp")")" usb
  mkdir -p /mnt/usb
  mount "$usbroot" /mnt/usb
  sed -i -E "s|^UUID=$INTERNAL_ESP_UUID([[:space:]]+/boot/efi[[:space:]])|UUID=$USB_ESP_UUID\\1|" /mnt/usb/etc/fstab
  require "the USB system's fstab mounts its own ESP at /boot/efi" \
    grep -Eq "^UUID=${USB_ESP_UUID}[[:space:]]+/boot/efi[[:space:]]" /mnt/usb/etc/fstab
  mount "$usbesp" /mnt/usb/boot/efi
  mount --bind /dev /mnt/usb/dev; mount -t proc proc /mnt/usb/proc; mount --rbind /sys /mnt/usb/sys
  mount --make-rslave /mnt/usb/sys
  chroot /mnt/usb grub-install --target=x86_64-efi --efi-directory=/boot/efi --removable --no-nvram
  require "the USB ESP has its fallback loader, an EFI program" eq "$(head -c2 /mnt/usb/boot/efi/EFI/BOOT/BOOTX64.EFI)" MZ
  sync; umount -R /mnt/usb
  efibootmgr -q -c -d "/dev/$(lsblk -no PKNAME "$usbesp")" -p "$(cat "/sys/class/block/${usbesp#/dev/}/partition")" \
    -L usbsys -l '\EFI\BOOT\BOOTX64.EFI'
  # Behind the internal system's entry, as on the golden machine: only the breakage below makes
  # the firmware go on to it.
  made=$(entry usbsys) rest=$(bootorder | tr ',' '\n' | grep -v -x -e "$old" -e "$(entry usbsys)" | paste -sd, -)
  efibootmgr -q -o "$old,$made${rest:+,$rest}"
  require "the USB system's entry comes right after the internal one" eq "$(bootorder | cut -d, -f1-2)" "$old,$made"
fi
usbsys=$(entry usbsys)
require "the USB system has a firmware entry usbsys" test -n "$usbsys"
echo "$usbsys" > "$SHARE/usbsys-entry"

rm -rf /boot/efi/EFI/ubuntu
efibootmgr -q -b "$old" -B
require "no ubuntu entry any more" test -z "$(entry ubuntu)"
require "no EFI/ubuntu on the internal ESP any more" test ! -e /boot/efi/EFI/ubuntu
if [ "${MOVE_GRUB:-}" = 1 ]; then
  mv /boot/grub /boot/grub.moved-away
  require "/boot/grub moved away" test ! -e /boot/grub
fi
require "the USB system's entry is now the first the firmware tries" eq "$(first_in_order)" "$usbsys"
sync
efibootmgr -v
ls -lR /boot/efi
finish
