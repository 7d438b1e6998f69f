#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time of the window program: from starting the process to the Form Editor's first
# paint, measured over several runs under a virtual X display. Prints one line per run and
# the median. With a form file, the program opens it and the time runs to the first paint of
# the canvas after the form was read (bench_canvas --write FILE makes one of 10,000 objects).
# Usage: bench/startup_time.sh [path/to/lumetta] [runs] [form.frm]
set -euo pipefail
prog="${1:-$(cd "$(dirname "$0")/.." && pwd)/build/bin/lumetta}"
runs="${2:-10}"
form="${3:-}"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" "$0" "$prog" "$runs" $form
fi
stamp=$(mktemp)
times=()
for i in $(seq 1 "$runs"); do
  : >"$stamp"
  start=$(date +%s%N)
  LUMETTA_STARTUP_STAMP="$stamp" "$prog" $form 2>/dev/null &
  pid=$!
  for _ in $(seq 1 500); do
    [ -s "$stamp" ] && break
    sleep 0.01
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [ ! -s "$stamp" ]; then
    echo "run $i: the editor did not paint within 5 s"
    continue
  fi
  shown=$(head -1 "$stamp")
  ms=$(( (shown - start) / 1000000 ))
  times+=("$ms")
  echo "run $i: ${ms} ms"
done
rm -f "$stamp"
if ((${#times[@]})); then
  median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  echo "median start-up to editor shown: ${median} ms over ${#times[@]} runs"
fi
