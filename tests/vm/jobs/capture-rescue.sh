# Records, as test fixtures, what button 4 reads of the drives from the USB system before it
# repairs the internal Mint: the device listing and what each Linux file system or LUKS
# partition lies on (captures/rescue-<state>/). Two scratch disks are laid out as Mint's
# installer lays out an encrypted install (ESP, /boot, LUKS holding LVM) and a btrfs one.
# Only the scratch disks change.
. ./lib.sh
set +x
listing() {  # STATE : the listing and every ancestry the survey asks for, as they are now
  local d=$SHARE/captures/rescue-$1 dev
  mkdir -p "$d"
  lsblk -J -b -o PATH,TYPE,FSTYPE,LABEL,SIZE > "$d/listing.json"
  for dev in $(lsblk -nlpo PATH,TYPE,FSTYPE | awk '$2 == "crypt" || $3 ~ /^(ext4|btrfs|xfs|crypto_LUKS)$/ { print $1 }' | sort -u); do
    lsblk -J -s -o PATH,TYPE,TRAN,SUBSYSTEMS "$dev" > "$d/ancestry-$(echo "${dev#/dev/}" | tr / _).json"
  done
  findmnt -n -v -o SOURCE / > "$d/root-source.txt"
  findmnt -n -o FSTYPE / > "$d/root-fstype.txt"
  findmnt -J -o TARGET,SOURCE,FSTYPE > "$d/findmnt.json"
  lsblk --version > "$d/util-linux-version.txt"
}

# Mint's encrypted layout, scaled down: ESP, /boot, LUKS2 with VG vgmint (root, swap_1).
disk=$(disk_with_serial OSTRELRESCUELUKS); [ -n "$disk" ]
sgdisk -Z "$disk" > /dev/null 2>&1 || true
sgdisk -n 1:2048:+64M -t 1:EF00 -n 2:0:+256M -t 2:8300 -n 3:0:0 -t 3:8300 "$disk" > /dev/null
settle "$disk"
mkfs.vfat -F 32 "$(part "$disk" 1)" > /dev/null
mkfs.ext4 -q -F "$(part "$disk" 2)"
head -c 64 /dev/urandom > /tmp/rescue.key
cryptsetup luksFormat -q --type luks2 --pbkdf pbkdf2 --pbkdf-force-iterations 1000 --key-file /tmp/rescue.key "$(part "$disk" 3)"
cryptsetup open --key-file /tmp/rescue.key "$(part "$disk" 3)" "$(basename "$(part "$disk" 3)")_crypt"
pvcreate -q "/dev/mapper/$(basename "$(part "$disk" 3)")_crypt"
vgcreate -q vgmint "/dev/mapper/$(basename "$(part "$disk" 3)")_crypt"
lvcreate -q -L 64M -n swap_1 vgmint; lvcreate -q -l 100%FREE -n root vgmint
mkswap -q /dev/vgmint/swap_1 > /dev/null; mkfs.ext4 -q -F /dev/vgmint/root

# Mint's btrfs layout: ESP and a btrfs with the subvolumes @ and @home.
bt=$(disk_with_serial OSTRELRESCUEBTRFS); [ -n "$bt" ]
sgdisk -Z "$bt" > /dev/null 2>&1 || true
sgdisk -n 1:2048:+64M -t 1:EF00 -n 2:0:0 -t 2:8300 "$bt" > /dev/null
settle "$bt"
mkfs.vfat -F 32 "$(part "$bt" 1)" > /dev/null
mkfs.btrfs -q -f -L mintbtrfs "$(part "$bt" 2)"
mkdir -p /mnt/bt; mount "$(part "$bt" 2)" /mnt/bt
btrfs -q subvolume create /mnt/bt/@; btrfs -q subvolume create /mnt/bt/@home; umount /mnt/bt
udevadm settle

listing unlocked
vgchange -q -an vgmint > /dev/null
cryptsetup close "$(basename "$(part "$disk" 3)")_crypt"
udevadm settle
listing locked
lsblk -o NAME,TYPE,TRAN,FSTYPE,LABEL,SIZE,MOUNTPOINT
