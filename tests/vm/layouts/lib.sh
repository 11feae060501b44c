# Sourced by the layout jobs inside the guest: they run on the plain internal system and build
# another machine's disk on a scratch disk, or change this one. Values come from config.sh.
set -euxo pipefail
export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
SHARE=$PWD

# disk_with_serial SERIAL : the whole disk QEMU gave that serial number
disk_with_serial() { lsblk -dnpo PATH,SERIAL | awk -v s="$1" '$2 == s { print $1 }'; }
# part DISK N : the path of partition N (sda1, nvme0n1p1)
part() { case $1 in *[0-9]) echo "${1}p$2";; *) echo "$1$2";; esac; }
settle() { partprobe "$1" 2>/dev/null || true; udevadm settle; sleep 1; }

# copy_system TARGET : this running system's root, file for file, into TARGET (mounted).
copy_system() {
  cp -ax /. "$1/"
  rm -rf "$1/run/"* "$1/tmp/"* "$1/var/tmp/"*
  : > "$1/etc/machine-id"
}
# identity TARGET SYSTEM HOSTNAME LAYOUT : what the boot hook and the jobs report
identity() {
  echo "$2" > "$1/etc/ostrel-vm-system"
  echo "$3" > "$1/etc/hostname"
  printf '127.0.0.1 localhost\n127.0.1.1 %s\n' "$3" > "$1/etc/hosts"
  echo "$4" > "$1/etc/ostrel-vm-layout"
}
# chroot_mounts TARGET / chroot_unmount TARGET : what grub-install and update-initramfs need
chroot_mounts() {
  mount --bind /dev "$1/dev"; mount --bind /dev/pts "$1/dev/pts"
  mount -t proc proc "$1/proc"; mount --rbind /sys "$1/sys"; mount --make-rslave "$1/sys"
  mount -t tmpfs tmpfs "$1/run"
}
chroot_unmount() { sync; umount -R "$1" || { sleep 2; umount -R "$1"; }; }

# capture NAME MOUNTPOINT : real output of the queries the probes make, kept as test fixtures
capture() {
  local d=$SHARE/captures/$1 src dev disk
  mkdir -p "$d"
  findmnt -n -o SOURCE "$2" > "$d/source.txt"
  findmnt -n -v -o SOURCE "$2" > "$d/source-v.txt"
  src=$(tail -n1 "$d/source-v.txt")
  lsblk -J -s -o PATH,TYPE,TRAN,SUBSYSTEMS "$src" > "$d/ancestry.json"
  for disk in $(lsblk -nlspo PATH,TYPE "$src" | awk '$2 == "disk" { print $1 }' | sort -u); do
    lsblk -J -o PATH,TYPE,FSTYPE,UUID "$disk" > "$d/disk-${disk#/dev/}.json"
  done
  # What the diagnosis reads, too.
  lsblk -J -b -o PATH,PKNAME,TYPE,TRAN,FSTYPE,UUID,PARTUUID,PARTTYPE,FSAVAIL,MOUNTPOINT > "$d/lsblk-diagnose.json"
  findmnt -J -o TARGET,SOURCE,FSTYPE > "$d/findmnt.json"
  lsblk --version > "$d/util-linux-version.txt"
}
