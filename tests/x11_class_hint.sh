#!/bin/sh
# The dock matches the window to its launcher by WM_CLASS, so it must read
# "ostrel", "Ostrel" however the binary is started: under another file name,
# with RESOURCE_NAME set, or with a -name option.
# Usage: x11_class_hint.sh <ostrel binary> <window title>
set -eu
binary=$1
title=$2
work=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$binary" "$work/renamed-binary"

check() {
  label=$1; shift
  env -u QT_QPA_PLATFORM "$@" >/dev/null 2>&1 &
  pid=$!
  class=""
  for _ in $(seq 1 300); do
    class=$(xprop -name "$title" WM_CLASS 2>/dev/null || true)
    [ -n "$class" ] && break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true
  if [ "$class" = 'WM_CLASS(STRING) = "ostrel", "Ostrel"' ]; then
    echo "ok: $label"
  else
    echo "FAIL: $label: got '$class'"; failed=1
  fi
}

failed=0
check "as built" "$binary"
check "renamed" "$work/renamed-binary"
check "RESOURCE_NAME set" env RESOURCE_NAME=other "$binary"
check "-name option" "$binary" -name other
exit $failed
