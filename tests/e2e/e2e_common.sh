# SPDX-License-Identifier: GPL-3.0-or-later
# Shared start of the end-to-end scripts, sourced by them (not run on its own).
#
# e2e_setup PROG [OUT]: sets prog and out (made when missing); exits 77 (skipped) when a tool is
#   missing; runs the calling script again on a virtual display of its own, 1600 x 1000 at
#   96 dpi, and goes on only there, without the test platform setting.
# e2e_launch [ARGS...]: starts a copy of the program from a fresh folder (no DEFAULT.fmt beside
#   it: the fallback format) with ARGS, stopped and removed on exit; sets workdir, pid and wid (its
#   main window), and returns once that window shows, painted, with the keyboard focus. Its
#   recovery files go to $E2E_STATE_HOME when set, else to a folder in workdir.
#
# No step waits a fixed time: each waits, with a bound, for what the next one needs (a window,
# a file, pixels on the screen). The program handles the events it is sent in order, so a check
# of the screen that waits for its expected picture also waits for every earlier key and click.
#
# e2e_wait SECONDS COMMAND...: runs COMMAND (a program or a function) until it succeeds, every
#   50 ms, for at most SECONDS; fails when it never did.
# e2e_windows: how many windows of the program show (the main window, open menus, dialogs).
# e2e_opens KEY...: presses the keys and waits until one more window of the program shows.
# e2e_windows_become N: waits until N windows of the program show (a menu or dialog closed).
# e2e_focus WINDOW: gives WINDOW the keyboard focus and waits (bounded) until it has it.

e2e_wait() {
  local limit=$1
  shift
  local end=$(($(date +%s%N) + limit * 1000000000))
  until "$@"; do
    [ "$(date +%s%N)" -lt "$end" ] || return 1
    sleep 0.05
  done
}

e2e_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }
e2e_more_windows_than() { [ "$(e2e_windows)" -gt "$1" ]; }
e2e_windows_are() { [ "$(e2e_windows)" -eq "$1" ]; }

e2e_opens() {
  local before
  before=$(e2e_windows)
  xdotool key "$@"
  e2e_wait 20 e2e_more_windows_than "$before" || { echo "FAIL: no menu or dialog opened on $*"; exit 1; }
}

e2e_windows_become() {
  e2e_wait 20 e2e_windows_are "$1" || { echo "FAIL: $(e2e_windows) windows show, $1 expected"; exit 1; }
}

e2e_has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
# Asks again on every try: a window that was not mapped yet when first asked takes it later.
e2e_take_focus() {
  xdotool windowfocus "$1" >/dev/null 2>&1 || true
  e2e_has_focus "$1"
}
e2e_focus() {
  e2e_wait 10 e2e_take_focus "$1" || {
    echo "FAIL: window $1 ($(xdotool getwindowname "$1" 2>/dev/null)) did not get the keyboard focus;" \
      "it is on $(xdotool getwindowfocus 2>/dev/null)"
    exit 1
  }
}

e2e_setup() {
  prog="$1"
  out="${2:-$(mktemp -d)}"
  mkdir -p "$out"
  for tool in Xvfb xdotool import convert identify python3; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is missing"; exit 77; }
  done
  if [ -z "${LUMETTA_E2E_INNER:-}" ]; then
    # A display of the check's own: the server takes a free number itself (-displayfd), so checks
    # that run at the same time (another build's, another user's) never share or take one.
    local numbers xvfb rc=0
    numbers=$(mktemp)
    Xvfb -displayfd 1 -screen 0 1600x1000x24 -dpi 96 -nolisten tcp >"$numbers" 2>"$numbers.log" &
    xvfb=$!
    display_up() { [ -s "$numbers" ]; }
    e2e_wait 20 display_up || {
      cat "$numbers.log"
      echo "FAIL: the virtual display did not start"
      kill "$xvfb" 2>/dev/null
      exit 1
    }
    LUMETTA_E2E_INNER=1 DISPLAY=":$(head -1 "$numbers")" "$0" "$prog" "$out" || rc=$?
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    rm -f "$numbers" "$numbers.log"
    exit "$rc"
  fi
  unset QT_QPA_PLATFORM
}

# The main window shows and is painted: more than one colour in it.
e2e_main_window() {
  wid=$(xdotool search --all --onlyvisible --pid "$pid" --name "Sorvane Lumetta 4.2" 2>/dev/null | head -1)
  [ -n "$wid" ] && [ "$(import -window "$wid" png:- 2>/dev/null | identify -format '%k' - 2>/dev/null)" -gt 1 ] 2>/dev/null
}

e2e_launch() {
  workdir=$(mktemp -d)
  cp "$prog" "$workdir/lumetta"
  # Recovery files of unsaved work go to a folder of the run's own, never the user's.
  export XDG_STATE_HOME="${E2E_STATE_HOME:-$workdir/state}"
  "$workdir/lumetta" "$@" &
  pid=$!
  trap 'kill $pid 2>/dev/null || true; rm -rf "$workdir"' EXIT
  e2e_wait 30 e2e_main_window || { echo "FAIL: the main window did not show"; exit 1; }
  e2e_focus "$wid"
}
