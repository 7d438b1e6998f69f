#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: snapping, keyboard moves, locking and removing an object in the real program on a
# virtual display, driven with xdotool as a user would. Business Cards (1/4 inch grid, 96 dpi:
# 15 twips per pixel); a text object is snapped, moved with Shift+arrows and plain arrows, locked
# (a click asks "Locked", No keeps it in place), unlocked, dragged, and removed with Delete.
# Positions are read from the screen: the black pixels on the card are the object's ink and
# its handles. Exits 77 (skipped) where no virtual display can be started.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"
e2e_setup "$@"
export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 LC_MEASUREMENT=en_US.UTF-8
e2e_launch
focus() { e2e_focus "$wid"; }
shot() { import -window root "$out/$1.png"; }
fail() { echo "FAIL: $*"; exit 1; }

# What the card shows: the canvas origin (from the grid) and the box of black pixels on it.
measure() {
  shot "$1"
  convert "$out/$1.png" -depth 8 ppm:"$out/$1.ppm"
  python3 - "$out/$1.ppm" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
parts = data.split(maxsplit=4)
w, h = int(parts[1]), int(parts[2])
pix = parts[4]
def rgb(x, y):
    i = 3 * (y * w + x)
    return pix[i], pix[i + 1], pix[i + 2]
green = lambda x, y: rgb(x, y) == (0, 128, 0)
cols = [x for x in range(600) if sum(green(x, y) for y in range(0, 400)) >= 100]
rows = [y for y in range(400) if sum(green(x, y) for x in range(0, 600)) >= 200]
ox, oy = cols[0] - 24, rows[0] - 24  # the first grid line lies 360 twips (24 px) in
black = [(x, y) for y in range(oy, oy + 200) for x in range(ox, ox + 340) if max(rgb(x, y)) < 60]
if black:
    print(ox, oy, min(p[0] for p in black) - ox, min(p[1] for p in black) - oy)
else:
    print(ox, oy, "none", "none")
PY
}
# Waits (with a bound) until the handles' top-left corner (the object less 96 twips) shows at
# twips (L, T), to a pixel.
handles_at() {
  read -r ox oy bx by < <(measure "$1")
  python3 -c "import sys; l,t,bx,by=$2,$3,'$bx','$by'; ex=(l-96)/15; ey=(t-96)/15
sys.exit(0 if bx!='none' and abs(int(bx)-ex)<=1.01 and abs(int(by)-ey)<=1.01 else 1)"
}
expect_handles_at() {
  e2e_wait 20 handles_at "$@" ||
    fail "$1: handles at pixel ($bx, $by) on the card, expected object at twips ($2, $3)"
  echo "ok: $1 (object at $2, $3)"
  origin_x=$ox origin_y=$oy
}
# Waits until the card's black box is no longer at pixel ($2, $3) (handles went or came).
box_left() {
  read -r _ _ bx by < <(measure "$1")
  [ "$bx" != "$2" ] || [ "$by" != "$3" ]
}
# The Locked question, once it shows.
locked_question() { locked=$(xdotool search --onlyvisible --name '^Locked$' 2>/dev/null | head -1); [ -n "$locked" ]; }
# A question of the program besides its main window, once it shows.
other_window() {
  question=$(xdotool search --onlyvisible --name 'Sorvane Lumetta 4.2' 2>/dev/null | grep -v "^$wid\$" | head -1)
  [ -n "$question" ]
}
# A drag of the object by 96 x 48 pixels, as a user's: press, two moves, release (the program
# takes them in the order they were sent).
drag_object() {
  xdotool mousemove "$obj_x" "$obj_y" mousedown 1
  xdotool mousemove $((obj_x + 40)) $((obj_y + 40))
  xdotool mousemove $((obj_x + 96)) $((obj_y + 48)) mouseup 1
}

focus
e2e_opens alt+m
e2e_opens s
xdotool key b
e2e_windows_become 1
xdotool key ctrl+t
expect_handles_at created 300 100

# Snap-to-Grid (Alt+G): 300 and 100 lie before the first grid line and stay; the keys act on
# the canvas afterwards. (A check that sees no change passes at once; the next one, which does
# see a change, also waits for every key before it.)
xdotool key alt+g
expect_handles_at snapped_before_first_line 300 100
# Shift held while the arrows go up: grid steps, each aligned to the grid.
xdotool keydown shift; xdotool key Right; xdotool key Down; xdotool keyup shift
expect_handles_at shift_right_down 360 360
for _ in 1 2 3 4 5; do xdotool key Right; done
expect_handles_at five_small_steps 420 360
xdotool key alt+g
expect_handles_at snapped 360 360
handles_x=$bx handles_y=$by

# Lock it (Tools > Locked), click the empty canvas, then the object: the question comes.
e2e_opens alt+t
xdotool key l
e2e_windows_become 1
xdotool mousemove $((origin_x + 500)) $((origin_y + 300)) click 1
e2e_wait 20 box_left deselected "$handles_x" "$handles_y" || fail "the handles stay after a click on the empty canvas"
read -r _ _ bx by < <(measure deselected)
[ "$bx" != none ] || fail "the text itself should still show"
obj_x=$((origin_x + 24 + 15)) obj_y=$((origin_y + 24 + 8))
xdotool mousemove "$obj_x" "$obj_y" click 1
e2e_wait 20 locked_question || fail "no Locked question after a click on the locked object"
shot locked_question
e2e_focus "$locked"; xdotool key n
e2e_windows_become 1
focus
# Still locked: a drag does not move it (and, ending elsewhere, asks nothing). The click after
# it brings the question again, which shows that the drag was handled: the card is read then.
drag_object
xdotool mousemove "$obj_x" "$obj_y" click 1
e2e_wait 20 locked_question || fail "no Locked question on the second click"
read -r _ _ bx2 by2 < <(measure locked_drag)
[ "$bx2" = "$bx" ] && [ "$by2" = "$by" ] || fail "the locked object moved ($bx,$by -> $bx2,$by2)"
echo "ok: a locked object does not move"

# Yes unlocks; the next drag moves it 96 x 48 pixels (1440 x 720 twips) and selects it.
e2e_focus "$locked"; xdotool key y
e2e_windows_become 1
focus
drag_object
expect_handles_at unlocked_and_dragged 1800 1080

# Delete asks to remove the text object; OK removes it.
focus
xdotool key Delete
e2e_wait 20 other_window || fail "no confirmation after Delete"
shot remove_question
e2e_focus "$question"; xdotool key Return
e2e_windows_become 1
e2e_wait 20 box_left removed "$bx" "$by" || true
read -r _ _ bx by < <(measure removed)
[ "$bx" = none ] || fail "the object is still on the card after its removal"
echo "PASS: snap, grid and small steps, lock with its question, unlock, drag and remove"
