#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The 30,000-label job beside its baseline, interleaved in one run: Qt's PDF engine alone
# (bench_engine), the print job on every core, on one thread (LUMETTA_PRINT_THREADS=1), on one
# core (taskset -c 0) and in two parts (the bytes each further part's fonts add), then the merged
# QR Code job on every core and on one thread; the load average before each run, and at the end
# the median time of each job and the ratios. Usage: bench/print_side_by_side.sh [build dir]
# [runs] [labels]
set -euo pipefail
build="${1:-$(cd "$(dirname "$0")/.." && pwd)/build}"
runs="${2:-3}"
labels="${3:-30000}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Runs one job, echoes its line and keeps its time under the name given.
timed() {
  local name="$1"
  shift
  local line
  line=$("$@" 2>/dev/null)
  echo "$line"
  sed -n 's/.* time \([0-9.]*\) s .*/\1/p' <<<"$line" | head -1 >>"$work/$name"
}
for i in $(seq 1 "$runs"); do
  echo "run $i, load average $(cut -d' ' -f1-3 /proc/loadavg)"
  timed engine "$build/bin/bench_engine" "$labels" "$work"
  echo "print job, all cores: "
  timed all "$build/bin/bench_print" "$labels" "$work"
  echo "print job, one thread: "
  timed thread env LUMETTA_PRINT_THREADS=1 "$build/bin/bench_print" "$labels" "$work"
  echo "print job, taskset -c 0: "
  timed core taskset -c 0 "$build/bin/bench_print" "$labels" "$work"
  echo "print job, two parts: "
  timed parts env LUMETTA_PRINT_THREADS=2 "$build/bin/bench_print" "$labels" "$work"
  echo "merged QR Code, all cores: "
  timed qr "$build/bin/bench_symbols" "$labels" "$work"
  echo "merged QR Code, one thread: "
  timed qrthread env LUMETTA_PRINT_THREADS=1 "$build/bin/bench_symbols" "$labels" "$work"
done
median() { sort -n "$work/$1" | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
engine=$(median engine) all=$(median all) thread=$(median thread) core=$(median core) qr=$(median qr)
qrthread=$(median qrthread)
echo "medians of $runs runs: engine alone $engine s; print job $all s, one thread $thread s, one core $core s;" \
  "merged QR Code $qr s, one thread $qrthread s"
awk -v e="$engine" -v a="$all" -v t="$thread" -v c="$core" -v q="$qr" -v qt="$qrthread" 'BEGIN {
  printf "print job / engine alone %.2f, one thread / engine alone %.2f, one core / one thread %.2f\n", a / e, t / e, c / t
  printf "merged QR Code / print job %.2f, on one thread %.2f\n", q / a, qt / t }'
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
