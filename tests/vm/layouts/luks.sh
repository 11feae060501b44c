# Builds the encrypted USB machine's disk on the scratch disk OSTRELLUKS, as Mint's installer
# does with "Encrypt the new installation": an ESP of its own (unused at first), a plain /boot,
# and LUKS2 holding the LVM volume group vgmint with the root volume. The key is a file in the
# initramfs so that the machine boots without a person. Like the plain USB system, its /etc/fstab
# mounts the INTERNAL ESP, and its GRUB goes there as "usbsys" (first in BootOrder).
. ./lib.sh
disk=$(disk_with_serial OSTRELLUKS); [ -n "$disk" ]
sgdisk -Z "$disk" > /dev/null || true
sgdisk -n 1:2048:+"${ESP_MB}"M -t 1:EF00 -c 1:"EFI System Partition" \
       -n 2:0:+512M -t 2:8300 -c 2:boot -n 3:0:0 -t 3:8309 -c 3:luks "$disk"
settle "$disk"
esp=$(part "$disk" 1) boot=$(part "$disk" 2) luks=$(part "$disk" 3)
mkfs.vfat -F 32 -i "$LUKS_ESP_ID" -n ESP "$esp"
mkfs.ext4 -q -F -L boot -U "$LUKS_BOOT_UUID" "$boot"
head -c 64 /dev/urandom > /tmp/root.key
# pbkdf2 with few iterations: the emulated CPU would take minutes over argon2's memory-hard key.
cryptsetup luksFormat --batch-mode --type luks2 --pbkdf pbkdf2 --pbkdf-force-iterations 1000 \
  --key-file /tmp/root.key "$luks"
luks_uuid=$(cryptsetup luksUUID "$luks")
cryptsetup open --key-file /tmp/root.key "$luks" luks-root
pvcreate /dev/mapper/luks-root
vgcreate vgmint /dev/mapper/luks-root
lvcreate -q -l 100%FREE -n root vgmint
mkfs.ext4 -q -F -L root -U "$LUKS_ROOT_UUID" /dev/vgmint/root
mkdir -p /mnt/t; mount /dev/vgmint/root /mnt/t
mkdir -p /mnt/t/boot; mount "$boot" /mnt/t/boot
copy_system /mnt/t
identity /mnt/t usb ostrel-usb-luks lvm-on-luks
cat > /mnt/t/etc/fstab <<FSTAB
# <file system> <mount point> <type> <options> <dump> <pass>
/dev/mapper/vgmint-root / ext4 errors=remount-ro 0 1
UUID=$LUKS_BOOT_UUID /boot ext4 defaults 0 2
UUID=$INT_ESP_UUID /boot/efi vfat umask=0077 0 1
FSTAB
echo "luks-root UUID=$luks_uuid /etc/keys/root.key luks,discard" > /mnt/t/etc/crypttab
install -d -m 0700 /mnt/t/etc/keys
install -m 0600 /tmp/root.key /mnt/t/etc/keys/root.key
echo 'KEYFILE_PATTERN="/etc/keys/*.key"' >> /mnt/t/etc/cryptsetup-initramfs/conf-hook
echo 'UMASK=0077' >> /mnt/t/etc/initramfs-tools/initramfs.conf
mkdir -p /mnt/t/boot/efi; mount --bind /boot/efi /mnt/t/boot/efi
chroot_mounts /mnt/t
# The image's initramfs already holds cryptsetup, LVM and the unlock scripts; what this disk adds
# (its crypttab entry and key) goes into a small archive appended to it, which the kernel unpacks
# over the first: update-initramfs itself takes over ten minutes on an emulated CPU.
mkdir -p /tmp/extra/cryptroot/keyfiles
echo "luks-root UUID=$luks_uuid /cryptroot/keyfiles/luks-root.key luks,discard" > /tmp/extra/cryptroot/crypttab
install -m 0600 /tmp/root.key /tmp/extra/cryptroot/keyfiles/luks-root.key
chmod 0700 /tmp/extra/cryptroot/keyfiles
(cd /tmp/extra && find cryptroot | cpio -o -H newc --quiet) > /tmp/extra.cpio
# The kernel takes an archive that follows a compressed one only at an offset that is a multiple
# of 4 (zero bytes in between are skipped as padding); without the padding it stops at "invalid
# magic at start of compressed archive" and the root is never unlocked.
for initrd in /mnt/t/boot/initrd.img-*; do
  size=$(stat -c %s "$initrd")
  head -c $(( (4 - size % 4) % 4 )) /dev/zero >> "$initrd"
  cat /tmp/extra.cpio >> "$initrd"
done
cpio -it < /tmp/extra.cpio | grep -x cryptroot/keyfiles/luks-root.key
chroot /mnt/t grub-install --target=x86_64-efi --efi-directory=/boot/efi --bootloader-id=usbsys
chroot /mnt/t update-grub
chroot_unmount /mnt/t
# Closing is a courtesy (the machine powers off next): a mount namespace of some service may
# still hold the volume, so a refusal here is not a failure.
vgchange -an vgmint || true
cryptsetup close luks-root || true
sync
efibootmgr -v
