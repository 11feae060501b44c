# Secure Boot on, and the package's shim signed through no certificate in the firmware's db.
# The db cannot be changed here without the platform's keys, so the shim is made untrusted
# instead, as machines meet it. Debian 12's shim-signed carries two Microsoft signatures, one
# through the Microsoft Corporation UEFI CA 2011 and one through the Microsoft UEFI CA 2023,
# while the db of this firmware (Debian's OVMF with Microsoft's keys) holds only the 2011 CAs:
# with the first signature removed (sbattach) the file is a shim signed only through the 2023
# CA, what a machine whose db was never updated meets. Then both removed and a self-signed one
# put in their place (sbsign, a key made here with openssl). Each time button 4, pressed as the
# normal user, must refuse and change nothing. With the real shim back, button 4 runs to its
# success line; the host then proves the cold boot, and that the firmware itself refuses the
# shim signed only through the 2023 CA.
. ./common.sh
require "booted the internal system" system_is internal
require "booted with Secure Boot on (firmware variable)" secure_boot_on
install_ostrel
SHIM=/usr/lib/shim/shimx64.efi.signed
tools=$(ls "$SHARE"/debs/sbsigntool_*.deb "$SHARE"/debs/openssl_*.deb 2>/dev/null)
require "sbsigntool's and openssl's package files are in the share" test "$(echo "$tools" | grep -c .)" = 2
# shellcheck disable=SC2086
require "they install with dpkg from the local package files" dpkg -i $tools
require "shim-signed's files are as the package has them (dpkg -V)" sh -c "[ -z \"\$(dpkg -V shim-signed)\" ]"
sbverify --list "$SHIM" 2>/dev/null
require "the package's shim is signed through Microsoft's UEFI CA 2011 and its UEFI CA 2023" \
  sh -c "sbverify --list '$SHIM' 2>/dev/null | grep -q 'issuer:.*/CN=Microsoft Corporation UEFI CA 2011\$' && sbverify --list '$SHIM' 2>/dev/null | grep -q 'issuer:.*/CN=Microsoft UEFI CA 2023\$'"

cp "$SHIM" /root/shim-real
work=$(mktemp -d)
signatures() { sbverify --list "$1" 2>/dev/null | grep -c '^signature '; }
require "the package's shim carries two signatures" eq "$(signatures "$SHIM")" 2
cp "$SHIM" "$work/ca2023.efi"
require "its first signature removed (sbattach --remove)" sbattach --remove "$work/ca2023.efi"
sbverify --list "$work/ca2023.efi" 2>/dev/null
check "what is left is one signature, through the Microsoft UEFI CA 2023" \
  sh -c "[ \"\$(sbverify --list '$work/ca2023.efi' 2>/dev/null | grep -c '^signature ')\" = 1 ] && sbverify --list '$work/ca2023.efi' 2>/dev/null | grep -q 'issuer:.*/CN=Microsoft UEFI CA 2023\$'"
check "and nothing through the 2011 CA" sh -c "! sbverify --list '$work/ca2023.efi' 2>/dev/null | grep -q 'UEFI CA 2011'"
cp "$work/ca2023.efi" "$work/unsigned.efi"
require "the second signature removed too" sbattach --remove "$work/unsigned.efi"
check "no signature is left" eq "$(signatures "$work/unsigned.efi")" 0
openssl req -x509 -newkey rsa:2048 -nodes -days 30 -subj "/CN=Ostrel VM untrusted shim signer/" \
  -keyout "$work/key.pem" -out "$work/cert.pem" > "$work/openssl.log" 2>&1
require "sbsign signs it with a key made here" \
  sbsign --key "$work/key.pem" --cert "$work/cert.pem" --output "$work/self.efi" "$work/unsigned.efi"
sbverify --list "$work/self.efi" 2>/dev/null
check "that shim carries one signature, the self-made one, and nothing of Microsoft's" \
  sh -c "[ \"\$(sbverify --list '$work/self.efi' 2>/dev/null | grep -c '^signature ')\" = 1 ] && sbverify --list '$work/self.efi' 2>/dev/null | grep -q 'subject: /CN=Ostrel VM untrusted shim signer' && ! sbverify --list '$work/self.efi' 2>/dev/null | grep -q Microsoft"
check "it verifies against the self-made certificate" sbverify --cert "$work/cert.pem" "$work/self.efi"
cp "$work/ca2023.efi" "$SHARE/ca2023-only-shim.efi"

# press_refused NAME FILE : FILE in the package shim's place; button 4 as tester must refuse
# with the db's words and change nothing.
press_refused() {
  local name=$1 file=$2 rc
  cp "$file" "$SHIM"
  check "$name: dpkg -V sees the package's shim changed" sh -c "dpkg -V shim-signed | grep -q '$SHIM\$'"
  snapshot > "/tmp/before-$name.txt" 2>&1
  sleep 1.1
  drive tester "$name" click:4 refuse quiet:5 > "/tmp/drive-$name.txt" 2>&1; rc=$?
  cat "/tmp/drive-$name.txt"
  check "$name: button 4 as tester, an error box with one OK button, nothing run after it" test "$rc" = 0
  # guards/secure_boot_guard.cpp, untrusted_refusal; the driver's note gives each line break as a space.
  check "$name: the refusal says the db does not trust the shim button 4 would put in place" grep -Fq \
    "Secure Boot is on, and this firmware's db does not trust the shim that button 4 would put in place: $SHIM (shim-signed) is signed through no certificate in the db (it holds Microsoft Windows Production PCA 2011 and Microsoft Corporation UEFI CA 2011). After the install the firmware would not start Mint." \
    "/tmp/drive-$name.txt"
  check "$name: ... and the ways to let the firmware trust it" \
    grep -Eq 'Let the firmware trust it first: in its set-up screen, allow Microsoft.s third-party UEFI CA .* fwupdmgr refresh, fwupdmgr get-updates and fwupdmgr update .* Then press 4 again\. +Nothing was changed\.' \
    "/tmp/drive-$name.txt"
  snapshot > "/tmp/after-$name.txt" 2>&1
  check "$name: the refusal changed nothing (NVRAM entries and order, every ESP file byte for byte, /boot/grub)" \
    diff -u "/tmp/before-$name.txt" "/tmp/after-$name.txt"
}
press_refused ca2023-only "$work/ca2023.efi"
press_refused self-signed "$work/self.efi"

cp /root/shim-real "$SHIM"
require "the real shim is back: shim-signed's files are as the package has them (dpkg -V)" \
  sh -c "[ -z \"\$(dpkg -V shim-signed)\" ]"
sync; touch /tmp/before; sleep 1.1
require "with the real shim, button 4 as tester runs to its success line" \
  drive tester trusted click:4 confirm done-ok
new=$(entry ubuntu)
check "EFI/ubuntu/shimx64.efi is the package's shim, byte for byte" cmp "$SHIM" /boot/efi/EFI/ubuntu/shimx64.efi
check "EFI/ubuntu/grubx64.efi rewritten" test /boot/efi/EFI/ubuntu/grubx64.efi -nt /tmp/before
check "the ubuntu entry boots \\EFI\\ubuntu\\shimx64.efi" \
  sh -c "efibootmgr -v | grep -E '^Boot$new' | grep -qi 'EFI.ubuntu.shimx64.efi'"
check "the ubuntu entry is first in BootOrder" eq "$(first_in_order)" "$new"
check "Secure Boot is still on" secure_boot_on
echo "$new" > "$SHARE/ubuntu-entry"
efibootmgr -v
finish
