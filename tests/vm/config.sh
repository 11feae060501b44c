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

# Packages of the guest besides the ones the program's own package depends on.
GUEST_PACKAGES=(
  linux-image-amd64 grub-efi-amd64 efibootmgr systemd-sysv udev kmod dbus dbus-x11
  polkitd pkexec libpam-systemd dosfstools procps
  xvfb xauth xdotool x11-utils at-spi2-core python3 python3-pyatspi fonts-dejavu-core
)

OVMF_CODE=/usr/share/OVMF/OVMF_CODE_4M.fd
OVMF_VARS=/usr/share/OVMF/OVMF_VARS_4M.fd
