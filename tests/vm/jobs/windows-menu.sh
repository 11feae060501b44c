# Windows missing from the GRUB menu: os-prober installed but disabled (the image's
# /etc/default/grub says GRUB_DISABLE_OS_PROBER=true), and Windows' boot manager files on the
# internal ESP with its firmware entry. There is no Windows here: its bootmgfw.efi and BCD are
# stand-ins that os-prober's own test recognises (it looks for both names under EFI/Microsoft/Boot). Diagnose must say why
# the menu lacks Windows and offer the fix; the normal user confirms it (one pkexec run);
# afterwards grub.cfg offers Windows, /etc/default/grub is untouched, and deleting our file
# and rebuilding the menu takes it back out.
. ./common.sh
require "booted the internal system" system_is internal
install_ostrel
osp=$(ls "$SHARE"/debs/os-prober_*.deb 2>/dev/null | head -n1)
require "os-prober's package file is in the share" test -n "$osp"
cp "$osp" /var/cache/apt/archives/
require "os-prober installs with dpkg from the local package cache" dpkg -i "/var/cache/apt/archives/$(basename "$osp")"
mkdir -p /boot/efi/EFI/Microsoft/Boot
printf 'MZ stand-in for Windows Boot Manager\n' > /boot/efi/EFI/Microsoft/Boot/bootmgfw.efi
printf 'stand-in for the boot configuration data\n' > /boot/efi/EFI/Microsoft/Boot/BCD
# Windows' own firmware entry, as every Windows install makes it: the normal user's Diagnose
# cannot look inside the ESP (mounted umask=0077) and knows Windows by this entry.
add_entry_last "Windows Boot Manager" '\EFI\Microsoft\Boot\bootmgfw.efi'
os-prober
require "os-prober recognises the stand-in as Windows Boot Manager" sh -c "os-prober | grep -q ':Windows Boot Manager:'"
require "grub.cfg has no Windows entry yet" sh -c "! grep -q 'Windows Boot Manager' /boot/grub/grub.cfg"
cp /etc/default/grub /tmp/default-grub.orig
ls /etc/default/grub.d > /tmp/grub.d.before
journalctl --sync 2>/dev/null
runs0=$(journalctl -o cat _COMM=pkexec | grep -c 'session opened for user root')
# The offer follows Diagnose's summary: the normal user presses 1 and answers it.
require "Diagnose offered the fix and it ran to its success line" \
  drive tester windows-fix click:1 wait-log:'###_Summary' confirm done-ok
check "Diagnose said the menu lacks Windows because os-prober is switched off" \
  grep -q 'but the GRUB menu has no Windows entry: os-prober is switched off (GRUB_DISABLE_OS_PROBER=true in /etc/default/grub)' \
  "$SHARE/drive-windows-fix/ostrel-log.txt"
journalctl --sync 2>/dev/null; sleep 1
runs1=$(journalctl -o cat _COMM=pkexec | grep -c 'session opened for user root')
check "the fix ran under one pkexec call (journal: $runs0 -> $runs1)" eq "$((runs1 - runs0))" 1
check "/etc/default/grub is untouched" cmp /tmp/default-grub.orig /etc/default/grub
ls /etc/default/grub.d > /tmp/grub.d.after
ours=$(comm -13 /tmp/grub.d.before /tmp/grub.d.after)
check "exactly one new file in /etc/default/grub.d ($ours)" eq "$(printf '%s\n' "$ours" | grep -c .)" 1
cat "/etc/default/grub.d/$ours"
check "it enables os-prober" grep -qx 'GRUB_DISABLE_OS_PROBER=false' "/etc/default/grub.d/$ours"
grep -E '^(menuentry|submenu)' /boot/grub/grub.cfg
check "grub.cfg offers Windows now" grep -q "^menuentry 'Windows Boot Manager" /boot/grub/grub.cfg
diagnose_saved tester after
check "Diagnose after: the menu offers Windows" \
  sh -c "sed -n '/^### Summary\$/,\$p' '$SHARE/diagnose-after.txt' | grep -q 'The GRUB menu offers Windows'"
# Going back, as the confirmation says: delete our file, rebuild the menu.
rm "/etc/default/grub.d/$ours"
update-grub
check "without our file the rebuilt menu has no Windows entry again" \
  sh -c "! grep -q 'Windows Boot Manager' /boot/grub/grub.cfg"
echo "$(entry ubuntu)" > "$SHARE/ubuntu-entry"
finish
