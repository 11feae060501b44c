#!/bin/sh
# The dock matches the window to its launcher by WM_CLASS, so it must read
# "ostrel", "Ostrel" however the binary is started: under another file name,
# with RESOURCE_NAME set, or with a -name option.
# Usage: x11_class_hint.sh <ostrel binary> <window title>
set -eu
binary=$1
title=$2
# The renamed copy lives beside the binary, not in /tmp, which some machines
# mount noexec.
work=$(mktemp -d "$(dirname "$binary")/class-hint.XXXXXX")
pid=""
trap 'if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
cp "$binary" "$work/renamed-binary"

# The class hint needs no session bus. Without one, a bus started on demand
# for the display can leave a later start waiting out a D-Bus time-out
# (accessibility, portals) before its window maps: point Qt at no bus at all.
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/ostrel-class-hint-test

check() {
  label=$1; shift
  env -u QT_QPA_PLATFORM "$@" >"$work/output" 2>&1 &
  pid=$!
  class=""
  ended=""
  for _ in $(seq 1 600); do
    class=$(xprop -name "$title" WM_CLASS 2>/dev/null || true)
    [ -n "$class" ] && break
    if ! kill -0 "$pid" 2>/dev/null; then ended=yes; break; fi
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  status=0; wait "$pid" 2>/dev/null || status=$?
  pid=""
  if [ "$class" = 'WM_CLASS(STRING) = "ostrel", "Ostrel"' ]; then
    echo "ok: $label"
    return
  fi
  if [ -n "$ended" ]; then
    echo "FAIL: $label: the program ended (status $status) before its window appeared"
  else
    echo "FAIL: $label: got '$class'"
  fi
  sed 's/^/  | /' "$work/output"
  failed=1
}

failed=0
check "as built" "$binary"
check "renamed" "$work/renamed-binary"
check "RESOURCE_NAME set" env RESOURCE_NAME=other "$binary"
check "-name option" "$binary" -name other
exit $failed
