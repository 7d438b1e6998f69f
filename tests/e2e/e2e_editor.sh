#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: the real program in a real X window. Starts lumetta on a virtual display with a
# U.S. locale, chooses Formats > Standard Formats > Business Cards with the keyboard, and checks
# the screen: the card shows 14 vertical and 8 horizontal grid lines in dark green, 24 pixels
# apart (1/4 inch at 96 dpi). Exits 77 (skipped) where no virtual display can be started.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"
e2e_setup "$@"
export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 LC_MEASUREMENT=en_US.UTF-8
e2e_launch
e2e_opens alt+m
e2e_opens s
xdotool key b
e2e_windows_become 1
# The grid of the new format, read from the screen until it shows (or the bound runs out).
grid() {
  import -window root "$out/business_cards.png"
  convert "$out/business_cards.png" -depth 8 ppm:"$out/business_cards.ppm"
  python3 - "$out/business_cards.ppm" >"$out/business_cards.txt" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
# P6 header: magic, width, height, maxval, each followed by whitespace.
parts = data.split(maxsplit=4)
w, h = int(parts[1]), int(parts[2])
pix = parts[4]
def green(x, y):
    i = 3 * (y * w + x)
    return pix[i] == 0 and pix[i + 1] == 128 and pix[i + 2] == 0
cols = [x for x in range(w) if sum(green(x, y) for y in range(h)) >= 150]
rows = [y for y in range(h) if sum(green(x, y) for x in range(0, w, 1)) >= 300]
print("vertical grid lines at x =", cols)
print("horizontal grid lines at y =", rows)
ok = len(cols) == 14 and len(rows) == 8
ok = ok and all(b - a == 24 for a, b in zip(cols, cols[1:])) and all(b - a == 24 for a, b in zip(rows, rows[1:]))
sys.exit(0 if ok else 1)
PY
}
ok=0
e2e_wait 20 grid || ok=1
cat "$out/business_cards.txt"
[ "$ok" -eq 0 ] || { echo "FAIL: no business card grid of 14 x 8 lines at 1/4 inch"; exit 1; }
echo "PASS: business card grid of 14 x 8 lines at 1/4 inch"
