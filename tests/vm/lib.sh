# Shared helpers of the VM end-to-end kit. Sourced by build-image and run-all.
# shellcheck shell=bash

VM_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# The guests' Debian release: bookworm (Debian 12) by default; trixie (Debian 13: efibootmgr 18,
# GRUB 2.12) stands in for Mint 22. Each release has a cache of its own, because a build keeps
# only its own image in its cache.
SUITE=${OSTREL_VM_SUITE:-bookworm}
if [ "$SUITE" = bookworm ]; then
  OSTREL_VM_CACHE=${OSTREL_VM_CACHE:-/var/cache/ostrel-vm}
else
  OSTREL_VM_CACHE=${OSTREL_VM_CACHE:-/var/cache/ostrel-vm-$SUITE}
fi

# What the test machines are made of (hashed into the image's cache key).
. "$VM_DIR/config.sh"

log() { printf '[%(%H:%M:%S)T] %s\n' -1 "$*" >&2; }
die() { log "ERROR: $*"; exit 1; }

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

# Install whatever host tool is missing, with the machine's own apt.
ensure_host_tools() {
  local need=() pair
  for pair in qemu-system-x86_64:qemu-system-x86 qemu-img:qemu-utils debootstrap:debootstrap \
              mkfs.vfat:dosfstools mcopy:mtools mkfs.ext4:e2fsprogs sgdisk:gdisk \
              dpkg-deb:dpkg; do
    command -v "${pair%%:*}" >/dev/null 2>&1 || need+=("${pair#*:}")
  done
  [ -f "$OVMF_CODE" ] && [ -f "$OVMF_VARS" ] && [ -f "$OVMF_SB_CODE" ] && [ -f "$OVMF_SB_VARS" ] || need+=(ovmf)
  if [ ${#need[@]} -gt 0 ]; then
    log "installing host packages: ${need[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${need[@]}" ||
      { as_root apt-get update && as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${need[@]}"; } ||
      die "cannot install ${need[*]}"
  fi
}

# The Debian mirror this machine's apt already uses (never written down anywhere).
apt_mirror() {
  local m
  m=$(grep -h '^URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{print $2}' |
      grep -v -- '-security' | head -n1)
  if [ -z "$m" ]; then
    m=$(grep -h '^deb ' /etc/apt/sources.list 2>/dev/null | grep -v -- '-security' | awk '{print $2}' | head -n1)
  fi
  [ -n "$m" ] || die "no Debian mirror found in apt's configuration"
  echo "$m"
}

# --- cached folders in use ---------------------------------------------------------------
# A run holds a shared lock on each cached folder it reads (golden-KEY, variants-KEY, debs-*-KEY)
# until it ends; its children inherit it. A build that keeps only its own key deletes another
# key's folder only under an exclusive lock on it, taken without waiting, so a folder that a run
# still boots from stays, for a later build to drop. The lock is a file beside the folder, so that
# it can be held before the folder exists, and it goes with the folder.
in_use_lock() { echo "$OSTREL_VM_CACHE/.in-use-$(basename "$1")"; }
# hold_in_use DIR : DIR stays in the cache while this shell (and what it started) runs.
# Not in a $(...): the lock lives on an open descriptor of the calling shell.
hold_in_use() {
  local lock fd
  lock=$(in_use_lock "$1")
  while :; do
    exec {fd}>>"$lock" || return 1
    flock -s "$fd"
    # A build that dropped the folder removed this file after we opened it: lock the new one.
    [ "$lock" -ef "/dev/fd/$fd" ] && return 0
    exec {fd}>&-
  done
}
# drop_unused DIR : deletes the cached DIR unless a run or a build holds it.
drop_unused() {
  local dir=$1 lock fd
  lock=$(in_use_lock "$dir")
  exec {fd}>>"$lock" || return 0
  if flock -xn "$fd" && [ "$lock" -ef "/dev/fd/$fd" ]; then
    as_root rm -rf "$dir"; rm -f "$lock"
  else
    log "kept $dir: a run of another key uses it"
  fi
  exec {fd}>&-
}

# cached_debs SET LOG PKG=VERSION... : package files from this machine's own apt, fetched into the
# cache the first time and kept there (the guests have no network: their jobs install these from
# their local package cache). The folder's name keys the exact versions, so a point release of
# the mirror fetches anew and the set's older folders go once no run uses them. Sets DEBS_DIR and
# holds it in use; apt's output goes to LOG when the fetch fails.
cached_debs() {
  local set=$1 logf=$2 key dir d fd rc=0; shift 2
  key=$(printf '%s\n' "$SUITE" "$@" | sha256sum | cut -c1-16)
  dir=$OSTREL_VM_CACHE/debs-$set-$key
  DEBS_DIR=
  mkdir -p "$OSTREL_VM_CACHE"
  # Two runs that both miss fetch once: the second finds the first one's folder.
  exec {fd}>"$OSTREL_VM_CACHE/.lock-debs-$set"
  flock -w 900 "$fd" || { exec {fd}>&-; return 1; }
  hold_in_use "$dir"
  if [ ! -f "$dir/.complete" ]; then
    rm -rf "$dir" "$dir.tmp"; mkdir -p "$dir.tmp"
    if (cd "$dir.tmp" && apt-get download "$@") > "$dir.tmp/download.log" 2>&1; then
      touch "$dir.tmp/.complete"; mv "$dir.tmp" "$dir"
      log "package files fetched into the cache: $dir"
    else
      rc=1; cp "$dir.tmp/download.log" "$logf" 2>/dev/null; rm -rf "$dir.tmp"
    fi
  fi
  for d in "$OSTREL_VM_CACHE"/debs-"$set"-*; do
    [ -d "$d" ] && [ "$d" != "$dir" ] && [ "$d" != "$dir.tmp" ] && drop_unused "$d"
  done
  exec {fd}>&-
  # shellcheck disable=SC2034  # read by the callers
  [ "$rc" = 0 ] && DEBS_DIR=$dir
}
# fetch_guest_debs LOG PKG... : the candidate versions of PKG... for guests of the host's own
# Debian release, through cached_debs (sets DEBS_DIR). False when the guests are of another release.
fetch_guest_debs() {
  local logf=$1 host_release p v pinned=(); shift
  host_release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ "$host_release" = "$SUITE" ] || return 1
  for p in "$@"; do
    v=$(LC_ALL=C apt-cache policy "$p" 2>/dev/null | sed -n 's/^ *Candidate: //p')
    [ -n "$v" ] && [ "$v" != "(none)" ] || { echo "no candidate version of $p in apt's lists" > "$logf"; return 1; }
    pinned+=("$p=$v")
  done
  cached_debs guest "$logf" "${pinned[@]}"
}

# --- the halves of a landing --------------------------------------------------------------
# One landing runs every scenario of the plain machine and one of two halves of the layout
# scenarios, in turn: together they do not fit CI's time from an empty image cache. The turn is
# the parity of the landing's commit count, so consecutive landings usually differ and anyone can
# tell beforehand which half a commit gets (README: "Which scenarios a landing runs").
# shellcheck disable=SC2034  # read by run-all
PLAIN=(negative-control button4-sata button8-nvme-pkexec button8-usb-refused button6-bootorder
       button5-usb-selfboot button5-usb-noesp-refused button7-deepclean windows-menu rescue-plain)
# button7-closed-pkexec and rescue-closed, on the plain machine, even out the Secure Boot half,
# whose one variant builds in a fifth of the time of the storage half's three.
# shellcheck disable=SC2034
STORAGE_HALF=(btrfs-button8 luks-button8-refused luks-button5-selfboot rescue-btrfs rescue-luks)
# shellcheck disable=SC2034
SECURE_BOOT_HALF=(secureboot-button4 secureboot-button5 secureboot-sbat button7-closed-pkexec rescue-closed)
layout_of() {  # SCENARIO : the layout variant it runs on, if any
  case $1 in
    btrfs-*|rescue-btrfs) echo btrfs;; luks-*) echo luks;; secureboot-*) echo secure-boot;;
    rescue-luks) echo luks-internal;;
  esac
}
# landing_half : "storage" or "secure-boot", then the commit count that chose it
landing_half() {
  local count
  count=$(git -C "$VM_DIR" rev-list --count HEAD 2>/dev/null || echo 0)
  if [ $((count % 2)) -eq 0 ]; then echo "storage $count"; else echo "secure-boot $count"; fi
}

# KVM when the host offers it and OVMF really runs under it, software emulation otherwise.
# (On some nested hosts /dev/kvm answers but OVMF dies at once with "KVM internal error".)
# probe_accel runs once per top-level script; its verdict is exported to the children.
probe_accel() {
  [ -n "${OSTREL_VM_KVM_OK:-}" ] && return 0
  OSTREL_VM_KVM_OK=no
  if [ "${OSTREL_VM_ACCEL:-}" != tcg ] && [ -c /dev/kvm ] && [ -r /dev/kvm ] && [ -w /dev/kvm ]; then
    local t; t=$(mktemp -d)
    cp "$OVMF_VARS" "$t/vars.fd"
    qemu-system-x86_64 -machine q35 -accel kvm -cpu host -smp 1 -m 512 -display none -vga none \
      -nic none -no-user-config -monitor none -serial "file:$t/serial" \
      -drive "if=pflash,format=raw,readonly=on,file=$OVMF_CODE" -drive "if=pflash,format=raw,file=$t/vars.fd" \
      > "$t/qemu.log" 2>&1 &
    local p=$! i
    for i in $(seq 60); do
      if grep -aq 'Shell>' "$t/serial" 2>/dev/null; then OSTREL_VM_KVM_OK=yes; break; fi
      if grep -q 'internal error' "$t/qemu.log" || ! kill -0 "$p" 2>/dev/null; then break; fi
      sleep 0.5
    done
    kill_qemu "$p"
    [ "$OSTREL_VM_KVM_OK" = yes ] || log "KVM present but OVMF does not run under it here ($(head -n1 "$t/qemu.log")); using TCG"
    rm -rf "$t"
  fi
  export OSTREL_VM_KVM_OK
}
kvm_usable() { [ "${OSTREL_VM_KVM_OK:-no}" = yes ]; }
qemu_accel_args() {
  if kvm_usable; then echo "-accel kvm -cpu host"; else echo "-accel tcg,thread=multi -cpu qemu64"; fi
}
accel_name() { if kvm_usable; then echo kvm; else echo tcg; fi; }
# A boot with its job takes 25-130 s under TCG on an idle machine, but one that builds a layout
# variant on one vCPU beside another boot and other people's compilers took 570 s; a deadline
# far above that, not forever.
boot_deadline() { if kvm_usable; then echo "${OSTREL_VM_BOOT_DEADLINE:-300}"; else echo "${OSTREL_VM_BOOT_DEADLINE:-1500}"; fi; }

# Dependencies of the program's package as plain names (first alternative, no versions).
deb_dependency_names() {
  local deb=$1
  [ -n "$deb" ] && [ -f "$deb" ] || return 0
  { dpkg-deb -f "$deb" Depends; dpkg-deb -f "$deb" Pre-Depends; } 2>/dev/null |
    tr ',' '\n' | sed -E 's/\|.*//; s/\(.*\)//; s/:any//; s/[[:space:]]//g' | grep -v '^$' | sort -u
}

# run_vm NAME OUTDIR NVRAM [options...] -- starts one QEMU, waits for its end.
#  $OSTREL_VM_SMP vCPUs (2 by default; run-all gives each of its side-by-side boots one).
#  options: --int-sata IMG | --int-nvme IMG | --usb IMG | --share DIR |
#           --kernel K --initrd I --append A |
#           --secure-boot (OVMF with Secure Boot enforced; NVRAM must hold its keys) |
#           --scratch KIND:SERIAL IMG (another disk, KIND sata, nvme, virtio, usb or sd; raw)
# Result in OUTDIR/NAME.result: "booted <system> <bootcurrent> job=<rc>", "shell", "no-boot", "refused",
# "grub-rescue", "grub-prompt", "stuck", "timeout", "exit-without-boot". Serial console in OUTDIR/NAME.serial. Always kills its QEMU.
run_vm() {
  local name=$1 out=$2 nvram=$3; shift 3
  local args=() serial="$out/$name.serial" result="$out/$name.result" code=$OVMF_CODE machine=q35
  if [ "${1:-}" = --secure-boot ]; then
    # Secure Boot needs the SMM build of OVMF, and SMM-protected flash for its variables.
    code=$OVMF_SB_CODE machine=q35,smm=on
    args+=(-global driver=cfi.pflash01,property=secure,value=on)
    shift
  fi
  # shellcheck disable=SC2207
  args+=(-machine "$machine" $(qemu_accel_args) -smp "${OSTREL_VM_SMP:-2}" -m 2048 -display none -vga none
         -nic none -no-user-config -monitor none -serial "file:$serial"
         -drive "if=pflash,format=raw,readonly=on,file=$code"
         -drive "if=pflash,format=raw,file=$nvram")
  local usb_added=0 scratch=0 sata_port=1
  while [ $# -gt 0 ]; do
    case $1 in
      --scratch)
        scratch=$((scratch + 1))
        local kind=${2%%:*} sn=${2#*:} id=scratch$scratch
        local fmt=raw; [[ $3 == *.qcow2 ]] && fmt=qcow2
        args+=(-drive "id=$id,if=none,format=$fmt,file=$3")
        case $kind in
          sata) args+=(-device "ide-hd,drive=$id,bus=ide.$sata_port,serial=$sn"); sata_port=$((sata_port + 1));;
          nvme) args+=(-device "nvme,drive=$id,serial=$sn");;
          virtio) args+=(-device "virtio-blk-pci,drive=$id,serial=$sn");;
          usb) [ "$usb_added" = 1 ] || args+=(-device qemu-xhci,id=xhci); usb_added=1
               args+=(-device "usb-storage,bus=xhci.0,drive=$id,serial=$sn");;
          sd) args+=(-device sdhci-pci -device "sd-card,drive=$id");;
          *) die "run_vm: unknown scratch kind $kind";;
        esac
        shift 3;;
      --int-sata) args+=(-drive "id=int,if=none,format=qcow2,file=$2" -device "ide-hd,drive=int,bus=ide.0"); shift 2;;
      --int-nvme) args+=(-drive "id=int,if=none,format=qcow2,file=$2" -device "nvme,drive=int,serial=OSTRELINT01"); shift 2;;
      --usb) [ "$usb_added" = 1 ] || args+=(-device qemu-xhci,id=xhci)
             args+=(-drive "id=usb,if=none,format=qcow2,file=$2"
                    -device "usb-storage,bus=xhci.0,drive=usb,serial=OSTRELUSB01"); usb_added=1; shift 2;;
      --share) args+=(-virtfs "local,path=$2,mount_tag=ostrelshare,security_model=none,id=share"); shift 2;;
      --kernel) args+=(-kernel "$2"); shift 2;;
      --initrd) args+=(-initrd "$2"); shift 2;;
      --append) args+=(-append "$2"); shift 2;;
      *) die "run_vm: unknown option $1";;
    esac
  done
  : "$usb_added"
  : > "$serial"; rm -f "$result"
  local t0=$SECONDS deadline; deadline=$(boot_deadline)
  qemu-system-x86_64 "${args[@]}" > "$out/$name.qemu.log" 2>&1 &
  local qpid=$! state=timeout
  CURRENT_QEMU=$qpid
  while :; do
    if grep -aq 'OSTREL-VM-JOB-DONE' "$serial" 2>/dev/null; then state=done; break; fi
    # OVMF found nothing to boot and fell to its shell.
    if grep -aq 'Shell>' "$serial" 2>/dev/null; then state=shell; break; fi
    # Nothing it may start (with Secure Boot on, the shell is refused too).
    if grep -aq 'No bootable option or device was found' "$serial" 2>/dev/null; then state=no-boot; break; fi
    # Dead ends that would otherwise wait for the deadline.
    if grep -aq 'grub rescue>' "$serial" 2>/dev/null; then state=grub-rescue; break; fi
    # shim refused the loader it was to start (SBAT or signature): its box waits for a key.
    if grep -aq 'Verification failed: (0x1A) Security Violation' "$serial" 2>/dev/null; then state=refused; break; fi
    # GRUB without its menu (grub.cfg not found) waits at its own prompt.
    if grep -aq 'grub> ' "$serial" 2>/dev/null; then state=grub-prompt; break; fi
    # The initramfs that cannot find or unlock the root drops to its own shell.
    if grep -aq -e 'Kernel panic' -e 'You are in emergency mode' -e 'Give root password for maintenance' \
         -e 'Dropping to a shell!' "$serial" 2>/dev/null; then state=stuck; break; fi
    if ! kill -0 "$qpid" 2>/dev/null; then state=exited; break; fi
    if grep -q 'internal error' "$out/$name.qemu.log" 2>/dev/null; then state=exited; break; fi
    if [ $((SECONDS - t0)) -ge "$deadline" ]; then state=timeout; break; fi
    sleep 1
  done
  if [ "$state" = done ]; then
    # The guest powers itself off after its job; give it a moment, then make sure.
    local t1=$SECONDS
    while kill -0 "$qpid" 2>/dev/null && [ $((SECONDS - t1)) -lt 60 ]; do sleep 1; done
  fi
  kill_qemu "$qpid"
  CURRENT_QEMU=
  local booted
  # A boot that never got that far has no such line: under pipefail grep's status would
  # otherwise end the calling script before the result is written and logged.
  booted=$(grep -a -o 'OSTREL-VM-BOOTED [^[:cntrl:]]*' "$serial" | tail -n1 || true)
  case $state in
    done)
      local jrc; jrc=$(grep -a -o 'OSTREL-VM-JOB-DONE rc=[0-9a-z-]*' "$serial" | tail -n1 | sed 's/.*rc=//' || true)
      echo "booted ${booted#OSTREL-VM-BOOTED } job=$jrc" > "$result";;
    shell|no-boot|refused|grub-rescue|grub-prompt|stuck) echo "$state" > "$result";;
    exited) if [ -n "$booted" ]; then echo "booted ${booted#OSTREL-VM-BOOTED } job=none" > "$result"; else echo "exit-without-boot" > "$result"; fi;;
    timeout) echo "timeout" > "$result";;
  esac
  log "vm $name: $(cat "$result") ($((SECONDS - t0)) s, $(accel_name))"
}

kill_qemu() {
  local pid=$1 i
  kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
  kill "$pid" 2>/dev/null || true
  for i in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$pid" 2>/dev/null || break; sleep 0.5; done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  return 0
}

# Whatever happens to the caller, no QEMU of ours outlives it.
CURRENT_QEMU=
kill_current_qemu() { [ -z "${CURRENT_QEMU:-}" ] || kill_qemu "$CURRENT_QEMU"; CURRENT_QEMU=; }
