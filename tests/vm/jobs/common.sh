# Sourced by every job inside the guest (the job's directory is the shared folder).
# Checks use the system's own tools only: efibootmgr, findmnt, lsblk, blkid, ls, cmp, grep.
set -u
export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
SHARE=$PWD
FAILS=0
check() {  # check "what" command... : records one verdict
  local what=$1; shift
  if "$@"; then echo "CHECK ok: $what"; else echo "CHECK FAIL: $what"; FAILS=$((FAILS + 1)); fi
}
require() {  # like check, but stops the job: what follows makes no sense without it
  local what=$1; shift
  if "$@"; then echo "CHECK ok: $what"; else echo "CHECK FAIL (fatal): $what"; FAILS=$((FAILS + 1)); finish; fi
}
finish() { echo "JOB: $FAILS check(s) failed"; exit $((FAILS > 0 ? 1 : 0)); }

# Boot entry number of the entry labelled $1, from efibootmgr.
entry() { efibootmgr | sed -E -n "s/^Boot([0-9A-F]{4})\*? $1([[:space:]].*)?$/\1/p" | head -n1; }
bootorder() { efibootmgr | sed -n 's/^BootOrder: //p'; }
first_in_order() { bootorder | cut -d, -f1; }
system_is() { [ "$(cat /etc/ostrel-vm-system)" = "$1" ]; }
# Transport (sata, nvme, usb) of the disk(s) under the filesystem mounted at $1, through any
# btrfs subvolume, LUKS or LVM in between (several disks: their transports, comma-separated).
tran_of_mount() {
  local src; src=$(findmnt -n -v -o SOURCE "$1" | tail -n1) || return 1
  lsblk -nlso TYPE,TRAN "$src" | awk '$1 == "disk" { print $2 }' | sort -u | paste -sd, -
}
uuid_of_mount() { blkid -s UUID -o value "$(findmnt -n -v -o SOURCE "$1" | tail -n1)"; }
# require_layout : when $LAYOUT names a storage stack, "/" must really sit on it.
require_layout() {
  case ${LAYOUT:-plain} in
    lvm-on-luks)
      local stack; stack=$(lsblk -nlso TYPE "$(findmnt -n -v -o SOURCE / | tail -n1)" | paste -sd' ' -)
      require "/ is an LVM volume inside LUKS on a partition ($stack)" eq "$stack" "lvm crypt part disk";;
  esac
}
secure_boot_on() {
  [ "$(od -An -tx1 /sys/firmware/efi/efivars/SecureBoot-8be4df61-93ca-11d2-aa0d-00e098032b8c | awk '{print $NF}')" = 01 ]
}
eq() { [ "$1" = "$2" ] || { echo "   '$1' != '$2'"; return 1; }; }

# add_entry_last LABEL LOADER : a firmware entry for LOADER on the internal ESP, placed last in
# BootOrder (efibootmgr -c puts a new entry first).
add_entry_last() {
  local label=$1 loader=$2 order esp made
  order=$(bootorder)
  esp=$(blkid -U "$INTERNAL_ESP_UUID")
  require "the internal ESP is attached ($esp)" test -b "$esp"
  efibootmgr -q -c -d "/dev/$(lsblk -no PKNAME "$esp")" -p "$(cat "/sys/class/block/${esp#/dev/}/partition")" \
    -L "$label" -l "$loader"
  made=$(entry "$label")
  require "the entry $label was made" test -n "$made"
  efibootmgr -q -o "$order,$made"
  require "the entry $label is last in BootOrder" eq "$(bootorder)" "$order,$made"
}
# add_updater_entry : an entry like the one fwupd makes on Mint, whose loader sits under
# \EFI\ubuntu\ on the internal ESP. From efibootmgr 18 on the plain listing prints its path
# after the label, so a rule that looked for "ubuntu" anywhere on the line would take it for
# the internal Mint's entry.
add_updater_entry() {
  add_entry_last Linux-Firmware-Updater '\EFI\ubuntu\fwupdx64.efi'
  echo "plain listing (efibootmgr $(efibootmgr --version 2>&1 | grep -o '[0-9][0-9.]*' | head -n1)):"
  efibootmgr
}
INTERNAL_ESP_UUID=1A2B-3C4D

# The program, from its own Debian package; its dependencies must already be in the image.
install_ostrel() {
  require "the package is here" test -f "$SHARE/ostrel.deb"
  dpkg -i "$SHARE/ostrel.deb"
  require "dpkg -i ostrel.deb succeeds (dependencies satisfied offline)" installed_ok
  require "ostrel is on PATH" command -v ostrel
}
# Checks the package state precisely (the pipe above hides dpkg's status).
installed_ok() { [ "$(dpkg-query -W -f='${Status}' ostrel 2>/dev/null)" = "install ok installed" ]; }

# drive USER NAME STEP... : runs the program and the driver; keeps its outputs in the share.
drive() {
  local user=$1 name=$2; shift 2
  local out=/tmp/drive-$name
  bash "$SHARE/session" "$user" "$out" "$@"
  local rc=$?
  mkdir -p "$SHARE/drive-$name"; cp -r "$out"/. "$SHARE/drive-$name/" 2>/dev/null
  echo "---- driver $name (rc=$rc): ostrel log ----"; cat "$out/ostrel-log.txt" 2>/dev/null
  echo "---- end of ostrel log ----"
  return $rc
}

# State that a refused action must leave alone: NVRAM entries and order, the ESP's files,
# the GRUB directory.
snapshot() {
  efibootmgr -v
  findmnt -n -o SOURCE,TARGET /boot/efi
  (cd /boot/efi && find . -type f -print0 | sort -z | xargs -0 sha256sum)
  (cd /boot/efi && find . -printf '%M %s %T@ %p\n' | sort -k4)
  (cd /boot/grub && find . -printf '%M %s %T@ %p\n' | sort -k4)
  sha256sum /boot/grub/grub.cfg /etc/fstab
}

# capture_state NAME : the read-only output a diagnosis of this machine reads, kept in the share
# (diagnose/NAME/) as test fixtures. Changes nothing.
capture_state() {
  local d=$SHARE/diagnose/$1 f
  mkdir -p "$d"
  efibootmgr -v > "$d/efibootmgr-v.txt" 2>&1
  lsblk -J -b -o PATH,PKNAME,TYPE,TRAN,FSTYPE,UUID,PARTUUID,PARTTYPE,FSAVAIL,MOUNTPOINT > "$d/lsblk.json" 2>&1
  findmnt -J -o TARGET,SOURCE,FSTYPE > "$d/findmnt.json" 2>&1
  lsblk -J -s -o PATH,TYPE,TRAN,SUBSYSTEMS "$(findmnt -n -v -o SOURCE /)" > "$d/ancestry-root.json" 2>&1
  (cd /boot/efi && find EFI -printf '%y %s %T@ %p\n' | sort -k4) > "$d/esp-files.txt" 2>&1
  find /boot/grub/x86_64-efi -name '*.mod' -printf '%T@ %p\n' 2>/dev/null | sort -n | tail -n 1 > "$d/grub-newest-module.txt"
  od -An -tx1 /sys/firmware/efi/efivars/SecureBoot-8be4df61-93ca-11d2-aa0d-00e098032b8c > "$d/secureboot.txt" 2>&1
  grep -E '^(menuentry|submenu)' /boot/grub/grub.cfg > "$d/grub-cfg-entries.txt" 2>&1
  for f in /etc/grub.d/*; do
    if dpkg -S "$f" > /dev/null 2>&1; then echo "owned $f"; else echo "unowned $f"; fi
  done > "$d/grub-d.txt"
  echo "captured diagnose/$1"
}

# diagnose_saved USER NAME : presses Diagnose as USER, waits for its summary, saves the log
# under the name the program proposes (Ctrl+S, Enter) and keeps that file as
# $SHARE/diagnose-NAME.txt. The findings are then read from the saved file alone.
diagnose_saved() {
  local user=$1 name=$2 home saved
  home=$(getent passwd "$user" | cut -d: -f6)
  rm -f "$home"/ostrel-log-*.txt
  require "Diagnose ($name) ran and its log was saved" \
    drive "$user" "$name" click:1 wait-log:'###_Summary' idle save-log
  saved=$(ls "$home"/ostrel-log-*.txt 2>/dev/null | head -n1)
  require "the log was saved in $home under the proposed name ostrel-log-<date>-<time>.txt" \
    sh -c "ls '$home' | grep -Eqx 'ostrel-log-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}\\.txt'"
  cp "$saved" "$SHARE/diagnose-$name.txt"
  check "the saved log is UTF-8 text with Diagnose's commands and its summary" saved_log_whole "$saved"
  echo "---- summary in the saved log ($name) ----"; sed -n '/^### Summary$/,$p' "$saved"
}
saved_log_whole() {
  iconv -f UTF-8 -t UTF-8 "$1" > /dev/null && grep -Fqx '$ efibootmgr -v' "$1" &&
    grep -Fqx '### Summary' "$1"
}
# finding NAME LINE : the saved Diagnose log NAME has LINE, whole, in its summary
finding() {
  sed -n '/^### Summary$/,$p' "$SHARE/diagnose-$1.txt" | grep -Fxq -- "$2" ||
    { echo "   no line: $2"; return 1; }
}

# deny_generic_pkexec : from now on polkit refuses the test user pkexec's generic action
# (org.freedesktop.policykit.exec, what pkexec asks for a program no action names), ahead of
# the test user's rule that allows everything. Whatever then still runs through pkexec went
# through an action of its own. polkitd reads new rule files at once.
deny_generic_pkexec() {
  cat > /etc/polkit-1/rules.d/10-ostrel-vm-no-generic-pkexec.rules <<'RULE'
polkit.addRule(function(action, subject) {
    if (action.id == "org.freedesktop.policykit.exec" && subject.user == "tester") {
        return polkit.Result.NO;
    }
});
RULE
  sleep 3
}
# generic_pkexec_refused : the rule above holds (the negative control): pkexec of a program
# that no action names is refused to the test user.
generic_pkexec_refused() {
  local rc=0
  runuser -u tester -- pkexec /bin/true || rc=$?
  echo "   pkexec /bin/true as tester: exit $rc"
  [ "$rc" = 127 ]
}
# ostrel_action_installed : pkaction knows Ostrel's action, its prompt and the program it binds.
ostrel_action_installed() {
  local out; out=$(pkaction --action-id io.github.ostrel.Ostrel.run --verbose 2>&1)
  echo "$out"
  grep -Eq '^ *message: +Authentication is required to repair the boot loader$' <<< "$out" &&
    grep -Fq 'org.freedesktop.policykit.exec.path -> /usr/libexec/ostrel/ostrel-chain' <<< "$out" &&
    grep -Eq 'implicit active: +auth_admin$' <<< "$out"
}
