# Button 4 on the USB system, whose internal system was made unbootable (rescue-break.sh): the
# program finds the internal Linux system, mounts it and repairs it through a chroot, all under
# one pkexec, as the normal user tester.
# Args via env: ESP_UUID (the internal ESP), USB_ESP_UUID, USB_ROOT_UUID, USB_OWN_BOOT (1: the
# USB system mounts its own ESP; else it borrows the internal one, with its GRUB in EFI/usbsys
# there), GRUBFS_UUID (the internal file system that holds GRUB's directory), GRUBFS_OPTS (its
# mount options, e.g. subvol=@), GRUB_DIR (GRUB's directory in it: boot/grub or grub),
# ROOT_ARG (the root= the internal menu must boot), ROOT_UUID (the internal root file system),
# PICK (the picker must appear, its chosen item holding this text; empty: no picker),
# LUKS_PASSPHRASE (the internal root is inside LUKS, locked at first: a press must be refused,
# then it is unlocked as a user would), MOVE_GRUB (1: /boot/grub was moved away), KILL (1: the
# window is closed while the chroot's update-grub runs, "Close when done" chosen, then the
# program killed).
. ./common.sh
require "booted the USB system" system_is usb
require "/ is on a usb disk" eq "$(tran_of_mount /)" usb
usbsys=$(entry usbsys)
require "the firmware started it through its usbsys entry ($usbsys)" \
  eq "$(efibootmgr | sed -n 's/^BootCurrent: //p')" "$usbsys"
if [ "${USB_OWN_BOOT:-}" = 1 ]; then
  require "/boot/efi is the USB disk's own ESP" eq "$(uuid_of_mount /boot/efi)" "$USB_ESP_UUID"
  require "/boot/efi's disk is the usb disk" eq "$(tran_of_mount /boot/efi)" usb
else
  require "/boot/efi is the internal ESP (borrowed)" eq "$(uuid_of_mount /boot/efi)" "$ESP_UUID"
fi
require "the internal system is still broken: no ubuntu entry" test -z "$(entry ubuntu)"
int_esp=$(blkid -U "$ESP_UUID")
require "the internal ESP is attached ($int_esp)" test -b "$int_esp"
require "the internal ESP is on the internal sata disk" \
  eq "$(lsblk -ndo TRAN "/dev/$(lsblk -no PKNAME "$int_esp")")" sata
install_ostrel

mounted_under_run_ostrel() { findmnt -rn -o TARGET | grep -E '^/run/ostrel(/|$)'; }
nothing_under_run_ostrel() {
  local m; m=$(mounted_under_run_ostrel)
  [ -z "$m" ] || { echo "   still mounted: $m"; return 1; }
}
# What the repair of the internal system must leave alone: the USB system's firmware entry, its
# GRUB and fstab, and its ESP: the USB disk's own (every file, or every byte of the partition
# where nothing mounts it), and the USB system's GRUB in EFI/usbsys on the borrowed internal ESP.
usb_state() {
  sha256sum "/sys/firmware/efi/efivars/Boot$usbsys-8be4df61-93ca-11d2-aa0d-00e098032b8c"
  sha256sum /etc/fstab /boot/grub/grub.cfg
  (cd /boot/grub && find . -printf '%M %s %T@ %p\n' | sort -k4)
  if [ "${USB_OWN_BOOT:-}" = 1 ]; then
    (cd /boot/efi && find . -type f -print0 | sort -z | xargs -0 sha256sum)
    (cd /boot/efi && find . -printf '%M %s %T@ %p\n' | sort -k4)
  else
    echo "USB ESP partition: $(sha256sum < "$(blkid -U "$USB_ESP_UUID")")"
    (cd /boot/efi/EFI/usbsys && find . -type f -print0 | sort -z | xargs -0 sha256sum)
    (cd /boot/efi/EFI/usbsys && find . -printf '%M %s %T@ %p\n' | sort -k4)
  fi
}
# pkexec opens one PAM session for root per program it runs for someone: one journal line each.
pkexec_runs() { journalctl --sync 2>/dev/null; sleep 1; journalctl -o cat _COMM=pkexec | grep -c 'session opened for user root'; }
# refused NAME BUTTON : the button, pressed as tester, is refused with an error box and nothing
# runs; the driver's notes stay in /tmp/drive-NAME.txt for the refusal's own words.
refused() {
  drive tester "$1" "click:$2" refuse quiet:5 > "/tmp/drive-$1.txt" 2>&1
  local rc=$?
  cat "/tmp/drive-$1.txt"
  return $rc
}
usb_state > /tmp/usb.before 2>&1
efibootmgr -v > /tmp/nvram.before
# The comparison after the repair means something only if this reading found what it is about.
if [ "${USB_OWN_BOOT:-}" = 1 ]; then
  require "read before: the USB ESP's fallback loader" grep -q ' \./EFI/BOOT/BOOTX64\.EFI$' /tmp/usb.before
else
  require "read before: every byte of the USB ESP and the USB system's shim in EFI/usbsys" \
    sh -c "grep -Eq '^USB ESP partition: [0-9a-f]{64} ' /tmp/usb.before && grep -q ' \./shimx64\.efi\$' /tmp/usb.before"
fi
require "read before: the USB system's firmware entry" grep -q "Boot$usbsys-8be4df61" /tmp/usb.before

if [ -n "${LUKS_PASSPHRASE:-}" ]; then
  luks=$(lsblk -nrpo PATH,FSTYPE "/dev/$(lsblk -no PKNAME "$int_esp")" | awk '$2 == "crypto_LUKS" { print $1 }')
  require "the internal disk has a LUKS partition ($luks)" test -b "$luks"
  require "it is locked" test -z "$(lsblk -nro TYPE "$luks" | grep -x crypt)"
  check "button 4 with the internal LUKS locked: refused with an error box, nothing run" refused locked 4
  check "the refusal says to unlock it first, naming udisksctl unlock -b $luks" \
    grep -Eiq "refusal .*udisksctl unlock -b $luks" /tmp/drive-locked.txt
  check "nothing mounted under /run/ostrel after the refusal" nothing_under_run_ostrel
  check "the refusal changed nothing (NVRAM)" diff -u /tmp/nvram.before <(efibootmgr -v)
  # As the file manager (udisks) does when the user types the passphrase: the mapping is named
  # luks-<UUID>, and udev's LVM rules activate the volume group inside.
  printf %s "$LUKS_PASSPHRASE" | cryptsetup open --key-file - "$luks" "luks-$(cryptsetup luksUUID "$luks")"
  udevadm settle
  [ -e /dev/vgmint/root ] || { echo "udev did not activate vgmint: vgchange -ay"; vgchange -ay vgmint; udevadm settle; }
  require "unlocked: /dev/vgmint/root is an LVM volume inside LUKS on the internal disk" \
    eq "$(lsblk -nlso TYPE /dev/vgmint/root | paste -sd' ' -)" "lvm crypt part disk"
  lsblk -o NAME,TYPE,TRAN,FSTYPE,SIZE,MOUNTPOINT
  # The picker's default must be the largest; by lsblk's own sizes that is the volume, whose
  # name PICK holds.
  largest=$(lsblk -nrbpo PATH,FSTYPE,SIZE "/dev/$(lsblk -no PKNAME "$int_esp")" |
            awk '$2 == "ext4" || $2 == "btrfs" || $2 == "xfs" { print $3, $1 }' | sort -n | tail -n1 | cut -d' ' -f2)
  check "the largest Linux file system on the internal disk is $largest, the one the picker must offer first" \
    sh -c "case '$largest' in *'$PICK'*) true;; *) false;; esac"
fi

check "nothing mounted under /run/ostrel before the press" nothing_under_run_ostrel
order0=$(bootorder); runs0=$(pkexec_runs)
sync; touch /tmp/before; sleep 1.1
steps=(click:4)
[ -z "${PICK:-}" ] || steps+=("pick:Choose_the_internal_Mint:$PICK")
steps+=(confirm:Repair_the_internal_Mint)
if [ "${KILL:-}" = 1 ]; then
  # update-grub hands over to grub-mkconfig at once (exec), which then runs for tens of seconds.
  steps+=(wait-proc:grub-mkconfig close-window answer:Close_when_done kill)
  require "the window closed and the program killed while the chroot's update-grub ran" \
    drive tester button4 "${steps[@]}"
  # The chain runner goes on without the window; it must still end with the unmount.
  for i in $(seq 900); do pgrep -x ostrel-chain > /dev/null || break; sleep 1; done
  require "ostrel-chain ended by itself after the program was killed (waited $i s)" \
    sh -c '! pgrep -x ostrel-chain'
  check "no grub-mkconfig left running" sh -c '! pgrep -x grub-mkconfig'
else
  # Without PICK the first dialog must already be the question by its title: one candidate,
  # no picker.
  steps+=(done-ok)
  require "the program ran the repair to its success line (${steps[*]})" drive tester button4 "${steps[@]}"
fi
runs1=$(pkexec_runs)
check "the whole repair ran under one pkexec (journal: $runs0 -> $runs1)" eq "$((runs1 - runs0))" 1
check "nothing left mounted under /run/ostrel" nothing_under_run_ostrel
check "the internal root is not mounted anywhere" sh -c "[ -z \"\$(findmnt -rn -S UUID=$ROOT_UUID)\" ]"
if [ "${USB_OWN_BOOT:-}" = 1 ]; then
  check "the internal ESP is not mounted anywhere" sh -c "[ -z \"\$(findmnt -rn -S UUID=$ESP_UUID)\" ]"
else
  check "the internal ESP is mounted once, at /boot/efi, as before" \
    eq "$(findmnt -rn -S "UUID=$ESP_UUID" -o TARGET | paste -sd' ' -)" /boot/efi
fi
findmnt -rn -o TARGET,SOURCE | tail -n 30
usb_state > /tmp/usb.after 2>&1
check "the USB system's entry, GRUB, fstab and ESP byte-for-byte unchanged" diff -u /tmp/usb.before /tmp/usb.after

new=$(entry ubuntu)
check "NVRAM has an ubuntu entry again" test -n "$new"
partuuid=$(lsblk -ndo PARTUUID "$int_esp")
check "the ubuntu entry starts \\EFI\\ubuntu\\shimx64.efi on the internal ESP (PARTUUID $partuuid)" \
  sh -c "efibootmgr -v | grep -E '^Boot$new' | grep -i 'GPT,$partuuid' | grep -qi 'File(.EFI.ubuntu.shimx64.efi)'"
check "the ubuntu entry is first in BootOrder (was $order0)" eq "$(first_in_order)" "$new"
echo "$new" > "$SHARE/ubuntu-entry"

# The internal system's files, read-only, with the guest's own tools.
if [ "${USB_OWN_BOOT:-}" = 1 ]; then
  mkdir -p /mnt/int-esp; mount -o ro "$int_esp" /mnt/int-esp; esp_dir=/mnt/int-esp
else
  esp_dir=/boot/efi
fi
for f in shimx64.efi grubx64.efi; do
  check "EFI/ubuntu/$f on the internal ESP is an EFI program (MZ)" eq "$(head -c2 "$esp_dir/EFI/ubuntu/$f" 2>/dev/null)" MZ
done
check "EFI/ubuntu/grub.cfg finds the internal GRUB directory's file system ($GRUBFS_UUID)" \
  grep -q "$GRUBFS_UUID" "$esp_dir/EFI/ubuntu/grub.cfg"
check "and not the USB system's" sh -c "! grep -q '$USB_ROOT_UUID' '$esp_dir/EFI/ubuntu/grub.cfg'"
cat "$esp_dir/EFI/ubuntu/grub.cfg"; ls -l "$esp_dir/EFI"/*
[ "$esp_dir" = /boot/efi ] || umount /mnt/int-esp
mkdir -p /mnt/int-grub
mount -o "ro${GRUBFS_OPTS:+,$GRUBFS_OPTS}" "UUID=$GRUBFS_UUID" /mnt/int-grub
g=/mnt/int-grub/$GRUB_DIR
check "the internal grub.cfg was written by the repair" test "$g/grub.cfg" -nt /tmp/before
check "its menu boots the internal root ($ROOT_ARG)" grep -Eq "^[[:space:]]*linux[[:space:]].*$ROOT_ARG" "$g/grub.cfg"
check "and never the USB system's root" sh -c "! grep -q '$USB_ROOT_UUID' '$g/grub.cfg'"
check "GRUB's modules were installed anew" test "$g/x86_64-efi/normal.mod" -nt /tmp/before
if [ "${MOVE_GRUB:-}" = 1 ]; then
  check "the moved-away GRUB directory is still there, untouched" test -f "$g.moved-away/grub.cfg" -a ! "$g.moved-away/grub.cfg" -nt /tmp/before
fi
grep -E '^[[:space:]]*linux[[:space:]]' "$g/grub.cfg" | head -n 3
umount /mnt/int-grub
efibootmgr -v
finish
