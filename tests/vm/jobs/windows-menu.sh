# Windows missing from the GRUB menu: os-prober installed but disabled (the image's
# /etc/default/grub says GRUB_DISABLE_OS_PROBER=true), and Windows' boot manager files on the
# internal ESP with its firmware entry. There is no Windows here: its bootmgfw.efi and BCD are
# stand-ins that os-prober's own test recognises (it looks for both names under
# EFI/Microsoft/Boot). Diagnose must say why the menu lacks Windows and offer the fix, which
# root confirms; afterwards grub.cfg offers Windows, /etc/default/grub is untouched, and
# deleting our file and rebuilding the menu takes it out.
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
# Debian keeps grub.cfg root's only: the normal user's Diagnose cannot tell whether the menu
# offers Windows, says so, and offers nothing.
diagnose_saved tester user
check "Diagnose as the normal user: the menu unchecked, not called missing" finding user \
  "Whether the GRUB menu offers Windows was not checked: /boot/grub/grub.cfg could not be read (Permission denied)."
# As root (as the summary advises for a full check) the offer follows Diagnose's summary.
require "Diagnose as root offered the fix and it ran to its success line" \
  drive root windows-fix click:1 wait-log:'###_Summary' confirm done-ok
check "Diagnose said the menu lacks Windows because os-prober is switched off" \
  grep -q 'but the GRUB menu has no Windows entry: os-prober is switched off (GRUB_DISABLE_OS_PROBER=true in /etc/default/grub)' \
  "$SHARE/drive-windows-fix/ostrel-log.txt"
check "/etc/default/grub is untouched" cmp /tmp/default-grub.orig /etc/default/grub
ls /etc/default/grub.d > /tmp/grub.d.after
ours=$(comm -13 /tmp/grub.d.before /tmp/grub.d.after)
check "exactly one new file in /etc/default/grub.d ($ours)" eq "$(printf '%s\n' "$ours" | grep -c .)" 1
cat "/etc/default/grub.d/$ours"
check "it enables os-prober" grep -qx 'GRUB_DISABLE_OS_PROBER=false' "/etc/default/grub.d/$ours"
grep -E '^(menuentry|submenu)' /boot/grub/grub.cfg
check "grub.cfg offers Windows now" grep -q "^menuentry 'Windows Boot Manager" /boot/grub/grub.cfg
diagnose_saved root after
check "Diagnose after: the menu offers Windows" finding after "The GRUB menu offers Windows."
# Going back, as the confirmation says: delete our file, rebuild the menu.
rm "/etc/default/grub.d/$ours"
update-grub
check "without our file the rebuilt menu has no Windows entry again" \
  sh -c "! grep -q 'Windows Boot Manager' /boot/grub/grub.cfg"
echo "$(entry ubuntu)" > "$SHARE/ubuntu-entry"
finish
