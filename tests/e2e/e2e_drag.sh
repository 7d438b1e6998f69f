#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: a user's drag under a real X server. Starts lumetta on a virtual display, places a
# square with Ctrl+Q, drags it 150 pixels right and 90 down with xdotool, and checks on the
# screen that the square and its handles moved by exactly that much. Exits 77 (skipped) where
# no virtual display can be started.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"
e2e_setup "$@"
e2e_launch
xdotool key ctrl+q

# The square's bounds on the screen: dark pixels inside the canvas area (below the menu bar and
# the strip of the sides' tabs).
bounds() {
  convert "$1" -depth 8 ppm:- | python3 -c '
import sys
data = sys.stdin.buffer.read()
parts = data.split(maxsplit=4)
w, h = int(parts[1]), int(parts[2])
pix = parts[4]
xs, ys = [], []
for y in range(62, 600):
    row = 3 * y * w
    for x in range(0, 900):
        i = row + 3 * x
        r, g, b = pix[i], pix[i + 1], pix[i + 2]
        # black borders and red handles; the green grid and its numbers are left out
        if (r < 60 and g < 60 and b < 60) or (r > 180 and g < 60 and b < 60):
            xs.append(x); ys.append(y)
print(min(xs), min(ys), max(xs), max(ys)) if xs else print("none")
'
}
# The square with its handles, the same on two screens in a row (drawn, not being drawn).
placed() {
  import -window root "$out/drag_before.png"
  local now
  now=$(bounds "$out/drag_before.png")
  [ "$now" != none ] && [ "$now" = "${last:-}" ] && return 0
  last=$now
  return 1
}
e2e_wait 20 placed || { echo "FAIL: no square on the canvas"; exit 1; }
read -r l0 t0 r0 b0 <<<"$last"
echo "before: $l0 $t0 $r0 $b0"
# Press inside the square, away from its border and handles. The program takes the press, the
# moves and the release in the order they were sent.
cx=$(( (l0 + r0) / 2 )); cy=$(( (t0 + b0) / 2 ))
xdotool mousemove "$cx" "$cy" mousedown 1
xdotool mousemove $((cx + 50)) $((cy + 30))
xdotool mousemove $((cx + 150)) $((cy + 90))
xdotool mouseup 1
moved() {
  import -window root "$out/drag_after.png"
  read -r l1 t1 r1 b1 < <(bounds "$out/drag_after.png")
  [ "$l1" != none ] && [ "$((l1 - l0))" -eq 150 ] && [ "$((r1 - r0))" -eq 150 ] &&
    [ "$((t1 - t0))" -eq 90 ] && [ "$((b1 - b0))" -eq 90 ]
}
if e2e_wait 20 moved; then
  echo "after: $l1 $t1 $r1 $b1"
  echo "PASS: the square moved 150 right and 90 down with its handles"
else
  echo "after: $l1 $t1 $r1 $b1"
  echo "FAIL: the square did not move by the drag"
  exit 1
fi
