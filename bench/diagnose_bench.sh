#!/bin/sh
# Diagnose with its summary against its five commands alone, on a scenario
# machine built from a captured UEFI machine, as a ratio measured in one run.
# Usage: bench/diagnose_bench.sh [build-dir] [runs]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-$here/build-bench}"
runs="${2:-5}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DOSTREL_BUILD_TESTS=OFF -DOSTREL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target ostrel_diagnose_bench >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/ostrel_diagnose_bench" "$runs"
