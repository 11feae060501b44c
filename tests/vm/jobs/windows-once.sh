# Restart into Windows once, from the log's context menu, as the normal user through pkexec.
# There is no Windows here: its stand-in is the USB system's own loaders (shim, GRUB and the
# grub.cfg stub that finds the USB root by its UUID) copied from EFI/usbsys to
# EFI/Microsoft/Boot, shim as bootmgfw.efi, with the firmware entry "Windows Boot Manager" that
# Windows makes, last in BootOrder. shim starts grubx64.efi from its own folder, and that GRUB,
# finding no /EFI/debian, reads grub.cfg from its own folder too: so the entry really starts
# something the boot hook names, the USB system. The host then proves the two cold boots.
. ./common.sh
require "booted the internal system" system_is internal
require "the USB system's disk is attached" test -b "$(blkid -U 3b1f6c2e-7a44-4d0e-9a51-0c0ffee00002)"
ESP=/boot/efi
mkdir -p "$ESP/EFI/Microsoft/Boot"
cp "$ESP/EFI/usbsys/shimx64.efi" "$ESP/EFI/Microsoft/Boot/bootmgfw.efi"
cp "$ESP/EFI/usbsys/grubx64.efi" "$ESP/EFI/usbsys/mmx64.efi" "$ESP/EFI/usbsys/grub.cfg" "$ESP/EFI/Microsoft/Boot/"
check "the stand-in's loader is the USB system's shim" cmp "$ESP/EFI/usbsys/shimx64.efi" "$ESP/EFI/Microsoft/Boot/bootmgfw.efi"
check "its grub.cfg finds the USB system's root" grep -q '^search.fs_uuid 3b1f6c2e-7a44-4d0e-9a51-0c0ffee00002 ' "$ESP/EFI/Microsoft/Boot/grub.cfg"
add_entry_last "Windows Boot Manager" '\EFI\Microsoft\Boot\bootmgfw.efi'
win=$(entry "Windows Boot Manager")
ubuntu=$(entry ubuntu)
require "ubuntu ($ubuntu) is first in BootOrder" eq "$(first_in_order)" "$ubuntu"
require "no BootNext is set yet" sh -c "! efibootmgr | grep -q '^BootNext:'"
install_ostrel
order_before=$(bootorder)
entries_before=$(efibootmgr -v | grep -E '^Boot[0-9A-F]{4}')
echo "before:"; efibootmgr -v
since=$(date '+%Y-%m-%d %H:%M:%S'); sleep 1.1
require "the program set the next start to Windows to its success line, and Restart now? was answered No" \
  drive tester windows-once log-menu:Restart_into_Windows_once confirm done-ok decline
echo "after:"; efibootmgr -v
# The driver chose the menu's item by its place when the accessibility tree shows no items:
# the question that followed says it chose the right one.
check "the menu's item led to its own question (\"Start Windows at the next restart only?\")" \
  grep -Fq "question 'Start Windows at the next restart only?'" "$SHARE/job.log"
check "the confirmation named the command for Boot$win" \
  grep -Fq "$ efibootmgr -n $win" "$SHARE/drive-windows-once/question-1.txt"
check "the success was followed by the offer to restart (\"Restart now?\", answered No)" \
  grep -Fq "question 'Restart now?'" "$SHARE/job.log"
check "the program ran no restart after the No" \
  sh -c "! grep -q 'Restart the computer' '$SHARE/drive-windows-once/ostrel-log.txt'"
check "efibootmgr: BootNext is the Windows entry ($win)" sh -c "efibootmgr | grep -qx 'BootNext: $win'"
check "efibootmgr: BootOrder is unchanged ($order_before)" eq "$(bootorder)" "$order_before"
check "efibootmgr: every entry is as it was" eq "$(efibootmgr -v | grep -E '^Boot[0-9A-F]{4}')" "$entries_before"
# One pkexec for the whole action: the journal of pkexec's own runs since the press, by the
# name pkexec logs under (journald's _COMM is read from /proc after the message arrives, when
# pkexec has often become the program it ran).
runs=$(journalctl -o cat --since "$since" SYSLOG_IDENTIFIER=pkexec | grep -c 'Executing command')
journalctl -o cat --since "$since" SYSLOG_IDENTIFIER=pkexec | tail -n 5
check "the action ran through exactly one pkexec as tester ($runs)" eq "$runs" 1
check "that pkexec ran efibootmgr -n $win" \
  sh -c "journalctl -o cat --since '$since' SYSLOG_IDENTIFIER=pkexec | grep 'Executing command' | grep -q 'efibootmgr -n $win'"
echo "$win" > "$SHARE/win-entry"; echo "$ubuntu" > "$SHARE/ubuntu-entry"; echo "$order_before" > "$SHARE/order"
finish
