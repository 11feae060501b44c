#!/bin/sh
# Start-up time to the "Ready." line and idle memory of the Ostrel window, each
# as a ratio against a bare Qt window started the same way, and the time to log
# the output of a 100,000-line command. Usage: bench/window_bench.sh [build-dir] [runs]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-$here/build-bench}"
runs="${2:-7}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DOSTREL_BUILD_TESTS=OFF -DOSTREL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target ostrel_window_bench >/dev/null
bench="$build/bench/ostrel_window_bench"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
field() { sed -n "s/.*$1=\([0-9]*\).*/\1/p"; }

# Interleaved, so drift of the machine hits both sides alike.
: > /tmp/ostrel-bench.$$
i=0
while [ "$i" -lt "$runs" ]; do
  echo "bare $(OSTREL_BENCH_T0=$(date +%s%N) "$bench" bare 2>/dev/null)" >> /tmp/ostrel-bench.$$
  echo "ostrel $(OSTREL_BENCH_T0=$(date +%s%N) "$bench" ostrel 2>/dev/null)" >> /tmp/ostrel-bench.$$
  i=$((i + 1))
done
bare_ms=$(grep '^bare' /tmp/ostrel-bench.$$ | field ready_ms | median)
bare_kib=$(grep '^bare' /tmp/ostrel-bench.$$ | field rss_kib | median)
ostrel_ms=$(grep '^ostrel' /tmp/ostrel-bench.$$ | field ready_ms | median)
ostrel_kib=$(grep '^ostrel' /tmp/ostrel-bench.$$ | field rss_kib | median)
rm -f /tmp/ostrel-bench.$$

append=$("$bench" append 2>/dev/null)
append_ms=$(echo "$append" | field append_ms)
alone_ms=$(echo "$append" | field command_alone_ms)

echo "exec to Ready.: ostrel ${ostrel_ms} ms, bare Qt window ${bare_ms} ms, ratio $(awk "BEGIN { printf \"%.2f\", $ostrel_ms / ($bare_ms > 0 ? $bare_ms : 1) }") (median of $runs)"
echo "idle resident memory: ostrel ${ostrel_kib} KiB, bare Qt window ${bare_kib} KiB, ratio $(awk "BEGIN { printf \"%.2f\", $ostrel_kib / $bare_kib }")"
echo "100,000-line command logged in ${append_ms} ms (the command alone: ${alone_ms} ms)"
