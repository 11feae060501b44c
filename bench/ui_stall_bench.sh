#!/bin/sh
# The longest pause of the UI thread during each action on a scenario machine,
# against the longest pause of the idle event loop in the same run.
# Usage: bench/ui_stall_bench.sh [build-dir] [runs]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-$here/build-bench}"
runs="${2:-5}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DOSTREL_BUILD_TESTS=OFF -DOSTREL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target ostrel_ui_stall_bench >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/ostrel_ui_stall_bench" "$runs"
