# Button 7 with a foreign script in /etc/grub.d.
# Args via env: AS_USER (root|tester); DRIVE_STEPS, the driver's steps (default: press, confirm,
# wait for the success line), e.g. with the window closed right after the confirmation.
. ./common.sh
require "booted the internal system" system_is internal
install_ostrel
cat > /etc/grub.d/42_foreign <<'S'
#!/bin/sh
echo 'menuentry "FOREIGN-ENTRY" { true }'
S
chmod 755 /etc/grub.d/42_foreign
require "no package owns the planted script" sh -c '! dpkg -S /etc/grub.d/42_foreign'
cp /etc/grub.d/42_foreign /tmp/foreign.orig
echo old > /boot/grub/ostrel-old-grub-marker
sync; touch /tmp/before; sleep 1.1
# shellcheck disable=SC2086 # the steps are words
require "the program ran the action to its end (${DRIVE_STEPS:-click:7 confirm done-ok})" \
  drive "$AS_USER" button7 ${DRIVE_STEPS:-click:7 confirm done-ok}
check "foreign script moved to /var/backups/ostrel" cmp /var/backups/ostrel/42_foreign /tmp/foreign.orig
check "foreign script gone from /etc/grub.d" test ! -e /etc/grub.d/42_foreign
check "packaged scripts kept in /etc/grub.d" test -x /etc/grub.d/10_linux
check "old /boot/grub kept in /var/backups/ostrel/boot-grub-old" \
  test -f /var/backups/ostrel/boot-grub-old/ostrel-old-grub-marker
check "new /boot/grub without the old content" test ! -e /boot/grub/ostrel-old-grub-marker
check "new /boot/grub/grub.cfg written" test /boot/grub/grub.cfg -nt /tmp/before
check "new grub.cfg has no foreign entry" sh -c '! grep -q FOREIGN-ENTRY /boot/grub/grub.cfg'
check "GRUB modules reinstalled" test -d /boot/grub/x86_64-efi
check "EFI/ubuntu/grubx64.efi rewritten" test /boot/efi/EFI/ubuntu/grubx64.efi -nt /tmp/before
ubuntu=$(entry ubuntu)
check "NVRAM ubuntu entry present" test -n "$ubuntu"
echo "$ubuntu" > "$SHARE/ubuntu-entry"
ls -la /var/backups/ostrel
finish
