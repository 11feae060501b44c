#!/bin/sh
# The shipped translations are complete and in step with the sources: running
# lupdate over the sources changes none of them (no text added, changed or
# dropped since), and none has an unfinished or untranslated entry.
set -eu
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir"/translations/ostrel_*.ts "$work/"
OSTREL_TS_DIR=$work "$source_dir/scripts/update-translations"
status=0
for ts in "$source_dir"/translations/ostrel_*.ts; do
  name=$(basename "$ts")
  if ! diff -u "$ts" "$work/$name"; then
    echo "$name is not in step with the sources: run scripts/update-translations and translate what it adds" >&2
    status=1
  fi
  unfinished=$(grep -c 'type="unfinished"\|<translation></translation>\|<numerusform></numerusform>' "$work/$name" || true)
  if [ "$unfinished" -ne 0 ]; then
    echo "$name has $unfinished unfinished entries:" >&2
    grep -B3 'type="unfinished"\|<translation></translation>\|<numerusform></numerusform>' "$work/$name" | grep '<source>' >&2 || true
    status=1
  fi
done
exit "$status"
