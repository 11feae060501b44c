# Button 6: type a new order; efibootmgr must show it at once, the firmware after a cold reboot.
. ./common.sh
require "booted the internal system" system_is internal
install_ostrel
add_updater_entry
ubuntu=$(entry ubuntu); usbsys=$(entry usbsys)
require "both GRUB entries exist" test -n "$ubuntu" -a -n "$usbsys"
rest=$(bootorder | tr ',' '\n' | grep -v -e "^$ubuntu$" -e "^$usbsys$" | paste -sd, -)
order="$usbsys,$ubuntu${rest:+,$rest}"
echo "old order: $(bootorder); typing: $order"
echo "$order" > "$SHARE/typed-order"
echo "$usbsys" > "$SHARE/usbsys-entry"
require "the program ran the action to its success line" \
  drive root button6 click:6 type-order:"$order" confirm done-ok
check "efibootmgr shows the typed order" eq "$(bootorder)" "$order"
finish
