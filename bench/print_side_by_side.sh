#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The 30,000-label job beside its baseline, interleaved in one run: Qt's PDF engine alone
# (bench_engine), the print job on every core and the print job on one core (taskset -c 0), then
# the merged QR Code job; at the end the median time of each and the ratios, with the load
# average before and after. Usage: bench/print_side_by_side.sh [build dir] [runs] [labels]
set -euo pipefail
build="${1:-$(cd "$(dirname "$0")/.." && pwd)/build}"
runs="${2:-3}"
labels="${3:-30000}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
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
  echo "run $i"
  timed engine "$build/bin/bench_engine" "$labels" "$work"
  echo "print job, all cores: "
  timed all "$build/bin/bench_print" "$labels" "$work"
  echo "print job, taskset -c 0: "
  timed one taskset -c 0 "$build/bin/bench_print" "$labels" "$work"
  echo "merged QR Code: "
  timed qr "$build/bin/bench_symbols" "$labels" "$work"
done
median() { sort -n "$work/$1" | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
engine=$(median engine) all=$(median all) one=$(median one) qr=$(median qr)
echo "medians of $runs runs: engine alone $engine s, print job $all s (one core $one s), merged QR Code $qr s"
awk -v e="$engine" -v a="$all" -v o="$one" -v q="$qr" 'BEGIN {
  printf "print job / engine alone %.2f, one core / engine alone %.2f, merged QR Code / print job %.2f\n", a / e, o / e, q / a }'
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
