# shellcheck shell=bash
# Sourced by lib.sh.
# Fixed identities of the two test disks, so checks can name them.
INT_ROOT_UUID=3b1f6c2e-7a44-4d0e-9a51-0c0ffee00001
USB_ROOT_UUID=3b1f6c2e-7a44-4d0e-9a51-0c0ffee00002
INT_ESP_ID=1A2B3C4D          # FAT volume id, shown by blkid as 1A2B-3C4D
USB_ESP_ID=5E6F7A8B
INT_ESP_UUID=1A2B-3C4D
USB_ESP_UUID=5E6F-7A8B
DISK_MB=4096
ESP_MB=256
# The layout variants, made inside the guest by guest/make-layout.
BTRFS_ESP_ID=2C3D4E5F        # internal disk with a btrfs root on @ (and @home)
BTRFS_ESP_UUID=2C3D-4E5F
BTRFS_ROOT_UUID=3b1f6c2e-7a44-4d0e-9a51-0c0ffee00003
LUKS_ESP_ID=6A7B8C9D         # USB disk: ESP, plain /boot, LUKS2 holding LVM (vgmint/root)
LUKS_ESP_UUID=6A7B-8C9D
LUKS_BOOT_UUID=3b1f6c2e-7a44-4d0e-9a51-0c0ffee00004
LUKS_ROOT_UUID=3b1f6c2e-7a44-4d0e-9a51-0c0ffee00005
LUKSINT_ESP_ID=7C8D9EAF      # internal disk as Mint's encrypted install: ESP, plain /boot, LUKS2 (vgmint/root)
LUKSINT_ESP_UUID=7C8D-9EAF
LUKSINT_BOOT_UUID=3b1f6c2e-7a44-4d0e-9a51-0c0ffee00006
LUKSINT_ROOT_UUID=3b1f6c2e-7a44-4d0e-9a51-0c0ffee00007
# What the user types to unlock it from another system (its boot uses a key file in the initramfs).
LUKSINT_PASSPHRASE=ostrel-internal

# Packages of the guest besides the ones the program's own package depends on.
GUEST_PACKAGES=(
  linux-image-amd64 grub-efi-amd64 efibootmgr systemd-sysv udev kmod dbus dbus-x11
  polkitd pkexec libpam-systemd dosfstools procps
  xvfb xauth xdotool x11-utils at-spi2-core python3 python3-pyatspi fonts-dejavu-core
  gdisk lvm2 cryptsetup cryptsetup-initramfs btrfs-progs mdadm
  shim-signed grub-efi-amd64-signed
)

OVMF_CODE=/usr/share/OVMF/OVMF_CODE_4M.fd
OVMF_VARS=/usr/share/OVMF/OVMF_VARS_4M.fd
# Secure Boot enforced, with Microsoft's keys enrolled as on a shop-bought machine.
OVMF_SB_CODE=/usr/share/OVMF/OVMF_CODE_4M.secboot.fd
OVMF_SB_VARS=/usr/share/OVMF/OVMF_VARS_4M.ms.fd
