#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end: unsaved work survives a crash. Opens a copy of the business card, adds a text
# object, waits for the recovery copy, kills the program with SIGKILL, starts it again, answers
# the restore question with Enter (Yes is the default) and saves: the card's file then holds the
# added object. Exits 77 (skipped) where no virtual display can be started.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/e2e_common.sh"
examples="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../examples" && pwd)"
e2e_setup "$@"
export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 LC_MEASUREMENT=en_US.UTF-8
E2E_STATE_HOME=$(mktemp -d)
export E2E_STATE_HOME
card="$out/recovery-card.frm"
cp "$examples/business-card.frm" "$card"
texts() { grep -c '^\*TEXT\*' "$card" || true; }
before=$(texts)

e2e_launch "$card"
xdotool key ctrl+t
copy() { compgen -G "$E2E_STATE_HOME/lumetta/recovery-*.frm" >/dev/null; }
e2e_wait 30 copy || { echo "FAIL: no recovery copy was written after an edit"; exit 1; }
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
[ "$(texts)" -eq "$before" ] || { echo "FAIL: the card changed on disk before it was saved"; exit 1; }

# A fresh start finds the copy nobody owns any more and asks about it.
"$workdir/lumetta" &
pid=$!
question() { xdotool search --all --onlyvisible --pid "$pid" --name "Unsaved Form" >/dev/null 2>&1; }
e2e_wait 30 question || { echo "FAIL: the restore question did not show"; exit 1; }
# Enter, the default button, answers the box once it has the keyboard focus.
answer_yes() {
  local qid
  qid=$(xdotool search --all --onlyvisible --pid "$pid" --name "Unsaved Form" 2>/dev/null | head -1)
  [ -n "$qid" ] || return 0
  e2e_focus "$qid"
  xdotool key Return
  sleep 0.2
  ! question
}
e2e_wait 20 answer_yes || {
  import -window root "$out/question.png" || true
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do echo "window $w: $(xdotool getwindowname "$w")"; done
  echo "focus: $(xdotool getwindowfocus)"
  echo "FAIL: the restore question did not close"; exit 1; }
e2e_wait 30 e2e_main_window || { echo "FAIL: the main window did not show"; exit 1; }
e2e_focus "$wid"
xdotool key ctrl+s
saved() { [ "$(texts)" -eq $((before + 1)) ]; }
e2e_wait 20 saved || { echo "FAIL: the restored form was not saved to the card ($(texts) texts, $((before + 1)) expected)"; exit 1; }
gone() { ! copy; }
e2e_wait 20 gone || { echo "FAIL: the recovery copy stayed after Save"; exit 1; }
echo "PASS: after SIGKILL the restored form kept its added object and saved to its own file"
