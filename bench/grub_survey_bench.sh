#!/bin/sh
# The deep clean's package survey against one single `dpkg -S` call and against
# the one-after-another survey, on this machine's package database.
# Usage: bench/grub_survey_bench.sh [build-dir] [runs]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-$here/build-bench}"
runs="${2:-7}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DOSTREL_BUILD_TESTS=OFF -DOSTREL_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target ostrel_grub_survey_bench >/dev/null
"$build/bench/ostrel_grub_survey_bench" "$runs"
