# Remove dead firmware entries. PHASE=prepare (internal and USB disks): a "Windows Boot
# Manager" entry on the USB disk's ESP, which the next boot does not have, and an exact copy
# of "ubuntu", both last in BootOrder. PHASE=press (the internal disk alone): the log's menu
# item as tester through pkexec, Yes; then the entries, the backups and the way back, each
# with the system's own tools.
. ./common.sh
require "booted the internal system" system_is internal
GUID=8be4df61-93ca-11d2-aa0d-00e098032b8c
VARS=/sys/firmware/efi/efivars
numbers() { efibootmgr | sed -E -n 's/^Boot([0-9A-F]{4}).*/\1/p' | sort; }
# new_entry DISK PART LABEL LOADER : makes the entry, puts it last in BootOrder, prints its number
new_entry() {
  local before order made
  before=$(numbers); order=$(bootorder)
  efibootmgr -q -c -d "$1" -p "$2" -L "$3" -l "$4" >&2
  made=$(comm -13 <(echo "$before") <(numbers))
  efibootmgr -q -o "$order,$made" >&2
  echo "$made"
}
disk_and_part() {  # DEVICE : "/dev/sda 1"
  echo "/dev/$(lsblk -no PKNAME "$1") $(cat "/sys/class/block/${1#/dev/}/partition")"
}

if [ "$PHASE" = prepare ]; then
  usb_esp=$(blkid -U 5E6F-7A8B)
  require "the USB disk's ESP is attached ($usb_esp)" test -b "$usb_esp"
  read -r disk part <<< "$(disk_and_part "$usb_esp")"
  win=$(new_entry "$disk" "$part" "Windows Boot Manager" '\EFI\Microsoft\Boot\bootmgfw.efi')
  require "a Windows entry on the USB disk's ESP was made ($win)" test -n "$win"
  ubuntu=$(entry ubuntu)
  loader=$(efibootmgr -v | grep -E "^Boot$ubuntu" | sed -n 's/.*File(\([^)]*\)).*/\1/p')
  require "the ubuntu entry ($ubuntu) names its loader ($loader)" test -n "$loader"
  read -r disk part <<< "$(disk_and_part "$(blkid -U "$INTERNAL_ESP_UUID")")"
  copy=$(new_entry "$disk" "$part" ubuntu "$loader")
  require "a second ubuntu entry was made ($copy)" test -n "$copy" -a "$copy" != "$ubuntu"
  efibootmgr -v
  check "the copy has the same device path as ubuntu" eq \
    "$(efibootmgr -v | sed -n "s/^Boot$copy\* ubuntu//p")" "$(efibootmgr -v | sed -n "s/^Boot$ubuntu\* ubuntu//p")"
  echo "$win" > "$SHARE/win-entry"; echo "$copy" > "$SHARE/copy-entry"; echo "$ubuntu" > "$SHARE/ubuntu-entry"
  finish
fi

win=$(cat "$SHARE/win-entry"); copy=$(cat "$SHARE/copy-entry"); ubuntu=$(cat "$SHARE/ubuntu-entry")
require "the USB disk is not attached" test -z "$(blkid -U 5E6F-7A8B)"
require "the dead Windows entry $win and the copy $copy are still there" \
  sh -c "efibootmgr | grep -q '^Boot$win' && efibootmgr | grep -q '^Boot$copy'"
install_ostrel
mkdir /tmp/before
for v in "Boot$win" "Boot$copy" BootOrder; do cp "$VARS/$v-$GUID" /tmp/before/; done
numbers_before=$(numbers); order_before=$(bootorder)
echo "before:"; efibootmgr -v
require "the program removed the entries to its success line" \
  drive tester dead-entries log-menu:Remove_dead_firmware_entries confirm done-ok
echo "after:"; efibootmgr -v
question=$SHARE/drive-dead-entries/question-1.txt
echo "---- the confirmation ----"; cat "$question"
check "exactly Boot$win and Boot$copy are gone" eq "$(numbers)" \
  "$(echo "$numbers_before" | grep -v -x -e "$win" -e "$copy")"
check "efibootmgr -B took them out of BootOrder, the rest as it was" eq "$(bootorder)" \
  "$(echo "$order_before" | tr , '\n' | grep -v -x -e "$win" -e "$copy" | paste -sd, -)"
check "ubuntu ($ubuntu) is still there" test "$(entry ubuntu)" = "$ubuntu"
backups=$(ls -d /var/backups/ostrel/nvram-* 2>/dev/null)
require "one backup folder (${backups:-none})" test "$(echo "$backups" | grep -c .)" = 1
for v in "Boot$win" "Boot$copy" BootOrder; do
  check "the backup of $v is byte for byte the old variable" cmp "/tmp/before/$v-$GUID" "$backups/$v-$GUID"
done
check "the confirmation showed each command" grep -Fq "$ efibootmgr -b $win -B" "$question"
# The way back, exactly as the confirmation gives it (the job is root already: without sudo).
restore=$(grep -F "sudo dd if=$backups/Boot$win-$GUID" "$question" | sed 's/^ *sudo //')
require "the confirmation gives the command that writes Boot$win back ($restore)" test -n "$restore"
check "that command writes it back" sh -c "$restore"
check "Boot$win Windows Boot Manager is listed again" sh -c "efibootmgr -v | grep -q '^Boot$win\* Windows Boot Manager'"
check "its variable is byte for byte the saved one" cmp "$backups/Boot$win-$GUID" "$VARS/Boot$win-$GUID"
check "the same command a second time refuses to overwrite it" sh -c "! $restore"
check "and the variable is still the saved one" cmp "$backups/Boot$win-$GUID" "$VARS/Boot$win-$GUID"
finish
