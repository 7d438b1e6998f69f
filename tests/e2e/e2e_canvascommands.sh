#!/usr/bin/env bash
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
focus() { xdotool windowfocus --sync "$wid" || true; sleep 0.2; }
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
# Expects the handles' top-left corner (the object less 96 twips) at twips (L, T), to a pixel.
expect_handles_at() {
  read -r ox oy bx by < <(measure "$1")
  python3 -c "import sys; l,t,bx,by=$2,$3,'$bx','$by'; ex=(l-96)/15; ey=(t-96)/15
sys.exit(0 if bx!='none' and abs(int(bx)-ex)<=1.01 and abs(int(by)-ey)<=1.01 else 1)" ||
    fail "$1: handles at pixel ($bx, $by) on the card, expected object at twips ($2, $3)"
  echo "ok: $1 (object at $2, $3)"
  origin_x=$ox origin_y=$oy
}

focus
xdotool key alt+m; sleep 0.3; xdotool key s; sleep 0.3; xdotool key b; sleep 0.8
xdotool key ctrl+t; sleep 0.5
expect_handles_at created 300 100

# Snap-to-Grid (Alt+G): 300 and 100 lie before the first grid line and stay; the keys act on
# the canvas afterwards.
xdotool key alt+g; sleep 0.3
expect_handles_at snapped_before_first_line 300 100
# Shift held while the arrows go up: grid steps, each aligned to the grid.
xdotool keydown shift; xdotool key Right; xdotool key Down; xdotool keyup shift; sleep 0.3
expect_handles_at shift_right_down 360 360
for _ in 1 2 3 4 5; do xdotool key Right; done; sleep 0.3
expect_handles_at five_small_steps 420 360
xdotool key alt+g; sleep 0.3
expect_handles_at snapped 360 360

# Lock it (Tools > Locked), click the empty canvas, then the object: the question comes.
xdotool key alt+t; sleep 0.3; xdotool key l; sleep 0.3
xdotool mousemove $((origin_x + 500)) $((origin_y + 300)) click 1; sleep 0.3
read -r _ _ bx by < <(measure deselected)
[ "$bx" != none ] || fail "the text itself should still show"
obj_x=$((origin_x + 24 + 15)) obj_y=$((origin_y + 24 + 8))
xdotool mousemove "$obj_x" "$obj_y" click 1; sleep 0.8
locked=$(xdotool search --name '^Locked$' | head -1 || true)
[ -n "$locked" ] || fail "no Locked question after a click on the locked object"
shot locked_question
xdotool windowfocus --sync "$locked" || true; sleep 0.2; xdotool key n; sleep 0.5
xdotool search --name '^Locked$' >/dev/null 2>&1 && fail "the Locked question did not close on No"
focus
# Still locked: a drag does not move it (and, ending elsewhere, asks nothing).
xdotool mousemove "$obj_x" "$obj_y" mousedown 1; sleep 0.1
xdotool mousemove $((obj_x + 40)) $((obj_y + 40)); sleep 0.1
xdotool mousemove $((obj_x + 96)) $((obj_y + 48)); sleep 0.1; xdotool mouseup 1; sleep 0.4
read -r _ _ bx2 by2 < <(measure locked_drag)
[ "$bx2" = "$bx" ] && [ "$by2" = "$by" ] || fail "the locked object moved ($bx,$by -> $bx2,$by2)"
echo "ok: a locked object does not move"

# Yes unlocks; the next drag moves it 96 x 48 pixels (1440 x 720 twips) and selects it.
xdotool mousemove "$obj_x" "$obj_y" click 1; sleep 0.8
locked=$(xdotool search --name '^Locked$' | head -1 || true)
[ -n "$locked" ] || fail "no Locked question on the second click"
xdotool windowfocus --sync "$locked" || true; sleep 0.2; xdotool key y; sleep 0.5
focus
xdotool mousemove "$obj_x" "$obj_y" mousedown 1; sleep 0.1
xdotool mousemove $((obj_x + 40)) $((obj_y + 40)); sleep 0.1
xdotool mousemove $((obj_x + 96)) $((obj_y + 48)); sleep 0.1; xdotool mouseup 1; sleep 0.4
expect_handles_at unlocked_and_dragged 1800 1080

# Delete asks to remove the text object; OK removes it.
focus
xdotool key Delete; sleep 0.8
question=$(xdotool search --name 'Sorvane Lumetta 4.2' | grep -v "^$wid\$" | head -1 || true)
[ -n "$question" ] || fail "no confirmation after Delete"
shot remove_question
xdotool windowfocus --sync "$question" || true; sleep 0.2; xdotool key Return; sleep 0.5
read -r _ _ bx by < <(measure removed)
[ "$bx" = none ] || fail "the object is still on the card after its removal"
echo "PASS: snap, grid and small steps, lock with its question, unlock, drag and remove"
