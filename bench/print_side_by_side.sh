#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The 30,000-label job beside its baseline, interleaved in one run: Qt's PDF engine alone
# (bench_engine), the print job on every core, on one thread (LUMETTA_PRINT_THREADS=1), on one
# core (taskset -c 0) and in two parts (the bytes each further part's fonts add), then the merged
# QR Code job; the load average before each run. Usage: bench/print_side_by_side.sh [build dir]
# [runs] [labels]
set -euo pipefail
build="${1:-$(cd "$(dirname "$0")/.." && pwd)/build}"
runs="${2:-3}"
labels="${3:-30000}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for i in $(seq 1 "$runs"); do
  echo "run $i, load average $(cut -d' ' -f1-3 /proc/loadavg)"
  "$build/bin/bench_engine" "$labels" "$work"
  echo "print job, all cores: "
  "$build/bin/bench_print" "$labels" "$work"
  echo "print job, one thread: "
  LUMETTA_PRINT_THREADS=1 "$build/bin/bench_print" "$labels" "$work"
  echo "print job, taskset -c 0: "
  taskset -c 0 "$build/bin/bench_print" "$labels" "$work"
  echo "print job, two parts: "
  LUMETTA_PRINT_THREADS=2 "$build/bin/bench_print" "$labels" "$work"
  echo "merged QR Code: "
  "$build/bin/bench_symbols" "$labels" "$work"
done
