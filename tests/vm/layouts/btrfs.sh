# Builds the btrfs machine's disk on the scratch disk OSTRELBTRFS: an ESP and a btrfs root with
# the subvolumes @ (mounted at /) and @home (at /home), as Mint's installer makes them. GRUB goes
# to EFI/ubuntu and, for the first firmware boot with an empty NVRAM, to EFI/BOOT.
. ./lib.sh
disk=$(disk_with_serial OSTRELBTRFS); [ -n "$disk" ]
sgdisk -Z "$disk" > /dev/null || true
sgdisk -n 1:2048:+"${ESP_MB}"M -t 1:EF00 -c 1:"EFI System Partition" -n 2:0:0 -t 2:8300 -c 2:root "$disk"
settle "$disk"
esp=$(part "$disk" 1) root=$(part "$disk" 2)
mkfs.vfat -F 32 -i "$BTRFS_ESP_ID" -n ESP "$esp"
mkfs.btrfs -f -L root -U "$BTRFS_ROOT_UUID" "$root"
mkdir -p /mnt/top /mnt/t
mount "$root" /mnt/top
btrfs subvolume create /mnt/top/@; btrfs subvolume create /mnt/top/@home
umount /mnt/top
mount -o subvol=@ "$root" /mnt/t
mkdir -p /mnt/t/home; mount -o subvol=@home "$root" /mnt/t/home
copy_system /mnt/t
identity /mnt/t internal ostrel-btrfs btrfs
cat > /mnt/t/etc/fstab <<FSTAB
# <file system> <mount point> <type> <options> <dump> <pass>
UUID=$BTRFS_ROOT_UUID / btrfs defaults,subvol=@ 0 0
UUID=$BTRFS_ROOT_UUID /home btrfs defaults,subvol=@home 0 0
UUID=$BTRFS_ESP_UUID /boot/efi vfat umask=0077 0 1
FSTAB
mkdir -p /mnt/t/boot/efi; mount "$esp" /mnt/t/boot/efi
chroot_mounts /mnt/t
# The image's initramfs already holds btrfs (MODULES=most, and btrfs-progs' hook).
chroot /mnt/t grub-install --target=x86_64-efi --efi-directory=/boot/efi --bootloader-id=ubuntu --no-nvram
chroot /mnt/t grub-install --target=x86_64-efi --efi-directory=/boot/efi --removable --no-nvram
chroot /mnt/t update-grub
grep -m1 'subvol=@' /mnt/t/boot/grub/grub.cfg
chroot_unmount /mnt/t
sync
