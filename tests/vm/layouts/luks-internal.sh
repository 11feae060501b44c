# Builds an internal disk as Mint's installer does with "Encrypt the new installation" on the
# scratch disk OSTRELLUKSINT: an ESP, a plain /boot, and LUKS2 holding the volume group vgmint
# with the root volume; /etc/fstab mounts /boot and /boot/efi by UUID. The boot unlocks with a
# key file in the initramfs, so that the machine starts without a person; a second key slot holds
# the passphrase a user types to unlock it from another system. GRUB goes to EFI/ubuntu and, for
# the first firmware boot with an empty NVRAM, to EFI/BOOT.
. ./lib.sh
disk=$(disk_with_serial OSTRELLUKSINT); [ -n "$disk" ]
sgdisk -Z "$disk" > /dev/null || true
sgdisk -n 1:2048:+"${ESP_MB}"M -t 1:EF00 -c 1:"EFI System Partition" \
       -n 2:0:+512M -t 2:8300 -c 2:boot -n 3:0:0 -t 3:8309 -c 3:luks "$disk"
settle "$disk"
esp=$(part "$disk" 1) boot=$(part "$disk" 2) luks=$(part "$disk" 3)
mkfs.vfat -F 32 -i "$LUKSINT_ESP_ID" -n ESP "$esp"
mkfs.ext4 -q -F -L boot -U "$LUKSINT_BOOT_UUID" "$boot"
head -c 64 /dev/urandom > /tmp/root.key
printf %s "$LUKSINT_PASSPHRASE" > /tmp/passphrase
# pbkdf2 with few iterations: the emulated CPU would take minutes over argon2's memory-hard key.
cryptsetup luksFormat --batch-mode --type luks2 --pbkdf pbkdf2 --pbkdf-force-iterations 1000 \
  --key-file /tmp/root.key "$luks"
cryptsetup luksAddKey --batch-mode --pbkdf pbkdf2 --pbkdf-force-iterations 1000 \
  --key-file /tmp/root.key "$luks" /tmp/passphrase
luks_uuid=$(cryptsetup luksUUID "$luks")
cryptsetup open --key-file /tmp/root.key "$luks" luksint-root
# The building system's own volumes are plain partitions: the name vgmint is free here.
pvcreate /dev/mapper/luksint-root
vgcreate vgmint /dev/mapper/luksint-root
lvcreate -q -l 100%FREE -n root vgmint
mkfs.ext4 -q -F -L root -U "$LUKSINT_ROOT_UUID" /dev/vgmint/root
mkdir -p /mnt/t; mount /dev/vgmint/root /mnt/t
mkdir -p /mnt/t/boot; mount "$boot" /mnt/t/boot
copy_system /mnt/t
identity /mnt/t internal ostrel-int-luks lvm-on-luks-internal
cat > /mnt/t/etc/fstab <<FSTAB
# <file system> <mount point> <type> <options> <dump> <pass>
/dev/mapper/vgmint-root / ext4 errors=remount-ro 0 1
UUID=$LUKSINT_BOOT_UUID /boot ext4 defaults 0 2
UUID=$LUKSINT_ESP_UUID /boot/efi vfat umask=0077 0 1
FSTAB
echo "luksint-root UUID=$luks_uuid /etc/keys/root.key luks,discard" > /mnt/t/etc/crypttab
install -d -m 0700 /mnt/t/etc/keys
install -m 0600 /tmp/root.key /mnt/t/etc/keys/root.key
echo 'KEYFILE_PATTERN="/etc/keys/*.key"' >> /mnt/t/etc/cryptsetup-initramfs/conf-hook
echo 'UMASK=0077' >> /mnt/t/etc/initramfs-tools/initramfs.conf
mkdir -p /mnt/t/boot/efi; mount "$esp" /mnt/t/boot/efi
chroot_mounts /mnt/t
# As in luks.sh: the image's initramfs holds cryptsetup, LVM and the unlock scripts; this disk's
# crypttab entry and key go into a small archive appended to it (update-initramfs takes over ten
# minutes on an emulated CPU), at an offset that is a multiple of 4.
mkdir -p /tmp/extra/cryptroot/keyfiles
echo "luksint-root UUID=$luks_uuid /cryptroot/keyfiles/luksint-root.key luks,discard" > /tmp/extra/cryptroot/crypttab
install -m 0600 /tmp/root.key /tmp/extra/cryptroot/keyfiles/luksint-root.key
chmod 0700 /tmp/extra/cryptroot/keyfiles
(cd /tmp/extra && find cryptroot | cpio -o -H newc --quiet) > /tmp/extra.cpio
for initrd in /mnt/t/boot/initrd.img-*; do
  size=$(stat -c %s "$initrd")
  head -c $(( (4 - size % 4) % 4 )) /dev/zero >> "$initrd"
  cat /tmp/extra.cpio >> "$initrd"
done
cpio -it < /tmp/extra.cpio | grep -x cryptroot/keyfiles/luksint-root.key
chroot /mnt/t grub-install --target=x86_64-efi --efi-directory=/boot/efi --bootloader-id=ubuntu --no-nvram
chroot /mnt/t grub-install --target=x86_64-efi --efi-directory=/boot/efi --removable --no-nvram
chroot /mnt/t update-grub
grep -m1 'root=/dev/mapper/vgmint-root' /mnt/t/boot/grub/grub.cfg
chroot_unmount /mnt/t
# Closing is a courtesy (the machine powers off next): a mount namespace of some service may
# still hold the volume, so a refusal here is not a failure.
vgchange -an vgmint || true
cryptsetup close luksint-root || true
sync
