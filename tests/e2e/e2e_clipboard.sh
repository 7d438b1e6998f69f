#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: objects copied in one running program are pasted in another. Two copies of the
# program on one virtual display; the first opens the business card, selects all its objects
# (Ctrl+Alt+A) and copies them (Ctrl+C); the second opens another copy of the card, pastes
# (Ctrl+V) and saves (Ctrl+S): its file then holds every record twice, and the pasted texts say
# what the copied ones said. Exits 77 (skipped) where no virtual display can be started.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"
examples="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../examples" && pwd)"
e2e_setup "$@"
export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 LC_MEASUREMENT=en_US.UTF-8
fail() { echo "FAIL: $*"; import -window root "$out/clipboard-fail.png" 2>/dev/null || true; exit 1; }

src="$out/clipboard-source.frm"
dst="$out/clipboard-target.frm"
cp "$examples/business-card.frm" "$src"
cp "$examples/business-card.frm" "$dst"
records() { grep -c '^\*\(TEXT\|SHAPE\|LINE\|PICTURE\|ROTATE\)' "$1" || true; }
before=$(records "$dst")
[ "$before" -gt 0 ] || fail "the card holds no objects"

# The first program: select everything, copy.
e2e_launch "$src"
first_pid=$pid first_wid=$wid first_dir=$workdir
xdotool key ctrl+alt+a
xdotool key ctrl+c
# The second program, from a folder of its own; both go when the script ends.
second_dir=$(mktemp -d)
cp "$prog" "$second_dir/lumetta"
XDG_STATE_HOME="$second_dir/state" "$second_dir/lumetta" "$dst" &
second_pid=$!
trap 'kill $first_pid $second_pid 2>/dev/null || true; rm -rf "$first_dir" "$second_dir"' EXIT
pid=$second_pid
e2e_wait 30 e2e_main_window || fail "the second program's window did not show"
second_wid=$wid
[ "$second_wid" != "$first_wid" ] || fail "the second program showed no window of its own"
e2e_focus "$second_wid"
xdotool key ctrl+v
xdotool key ctrl+s
doubled() { [ "$(records "$dst")" -eq $((2 * before)) ]; }
e2e_wait 20 doubled || fail "the second program saved $(records "$dst") objects, $((2 * before)) expected"
# The pasted texts have the copied captions: every caption line of the source shows twice.
python3 - "$src" "$dst" <<'PY' || fail "the pasted texts lost their captions"
import sys
def captions(path):
    # A text record: its marker, its number, then its caption up to the properties marker.
    lines = open(path, 'rb').read().decode('latin-1').split('\r\n')
    out = []
    for i, l in enumerate(lines):
        if l == '*TEXT*':
            j = i + 2
            while j < len(lines) and lines[j] != '*PROPERTIES*':
                j += 1
            out.append('\n'.join(lines[i + 2:j]))
    return sorted(out)
a, b = captions(sys.argv[1]), captions(sys.argv[2])
sys.exit(0 if sorted(a + a) == b else 1)
PY
import -window root "$out/clipboard-pasted.png"
kill "$first_pid" 2>/dev/null || true
echo "PASS: $before objects copied in one program were pasted in another and saved there"
