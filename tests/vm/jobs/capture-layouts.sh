# Builds small storage stacks on scratch disks and records, for each, the real output of the
# queries the disk probes make (captures/<layout>/), as test fixtures. Only scratch disks change.
. ./lib.sh
set +x
mkfs_mount() {  # DEVICE NAME : an ext4 file system on DEVICE, mounted at /mnt/NAME
  mkfs.ext4 -q -F "$1"; mkdir -p "/mnt/$2"; mount "$1" "/mnt/$2"
}
one_partition() {  # SERIAL TYPECODE : the disk with that serial, one partition over it
  local disk; disk=$(disk_with_serial "$1"); [ -n "$disk" ]
  sgdisk -Z "$disk" > /dev/null 2>&1 || true
  sgdisk -n 1:2048:0 -t 1:"$2" "$disk" > /dev/null
  settle "$disk"; part "$disk" 1
}
esp_and_root() {  # SERIAL : an ESP and a root partition, as on a system disk; prints the root's path
  local disk; disk=$(disk_with_serial "$1"); [ -n "$disk" ]
  sgdisk -Z "$disk" > /dev/null 2>&1 || true
  sgdisk -n 1:2048:+32M -t 1:EF00 -n 2:0:0 -t 2:8300 "$disk" > /dev/null
  settle "$disk"; mkfs.vfat -F 32 "$(part "$disk" 1)" > /dev/null; part "$disk" 2
}

# virtio, SD card (mmc) and NVMe disks holding a plain ext4 "root".
mkfs_mount "$(esp_and_root OSTRELVIRTIO)" virtio; capture virtio-238 /mnt/virtio
sd=$(lsblk -dnpo PATH | grep mmcblk | head -n1); [ -n "$sd" ]
sgdisk -Z "$sd" > /dev/null 2>&1 || true
sgdisk -n 1:2048:+32M -t 1:EF00 -n 2:0:0 -t 2:8300 "$sd" > /dev/null; settle "$sd"
mkfs.vfat -F 32 "$(part "$sd" 1)" > /dev/null
mkfs_mount "$(part "$sd" 2)" mmc; capture mmc-238 /mnt/mmc
mkfs_mount "$(esp_and_root OSTRELNVME)" nvme; capture plain-nvme /mnt/nvme

# Plain LVM, plain LUKS (no LVM), RAID 1 over two disks, and a volume group over a SATA and a
# USB disk.
pv=$(esp_and_root OSTRELLVM); pvcreate -q "$pv"; vgcreate -q vgcap "$pv"; lvcreate -q -l 100%FREE -n root vgcap
mkfs_mount /dev/vgcap/root lvm; capture lvm /mnt/lvm
lk=$(esp_and_root OSTRELLUKS2); head -c 64 /dev/urandom > /tmp/cap.key
cryptsetup luksFormat -q --type luks2 --pbkdf pbkdf2 --pbkdf-force-iterations 1000 --key-file /tmp/cap.key "$lk"
cryptsetup open --key-file /tmp/cap.key "$lk" capcrypt
mkfs_mount /dev/mapper/capcrypt luks; capture luks /mnt/luks
m1=$(one_partition OSTRELMD1 FD00); m2=$(one_partition OSTRELMD2 FD00)
mdadm --create /dev/md0 --run --level=1 --raid-devices=2 --metadata=1.2 "$m1" "$m2"
mkfs_mount /dev/md0 md; capture md-raid1 /mnt/md
s1=$(one_partition OSTRELSPAN 8E00); s2=$(one_partition OSTRELSPANUSB 8E00)
pvcreate -q "$s1" "$s2"; vgcreate -q vgspan "$s1" "$s2"
lvcreate -q -l 100%FREE -n root vgspan; mkfs_mount /dev/vgspan/root span; capture lvm-span /mnt/span

# The running system's own root, a plain partition on SATA.
capture plain-sata /
lsblk -o NAME,TYPE,TRAN,SUBSYSTEMS,FSTYPE,MOUNTPOINT
