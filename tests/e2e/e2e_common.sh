# Shared start of the end-to-end scripts, sourced by them (not run on its own).
#
# e2e_setup PROG [OUT]: sets prog and out (made when missing); exits 77 (skipped) when a tool is
#   missing; runs the calling script again on a virtual display, 1600 x 1000 at 96 dpi, and goes
#   on only there, without the test platform setting.
# e2e_launch: starts a copy of the program from a fresh folder (no DEFAULT.fmt beside it: the
#   fallback format), stopped and removed on exit; sets workdir, pid and wid (its main window).

e2e_setup() {
  prog="$1"
  out="${2:-$(mktemp -d)}"
  mkdir -p "$out"
  for tool in xvfb-run xdotool import convert python3; do
    command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is missing"; exit 77; }
  done
  if [ -z "${LUMETTA_E2E_INNER:-}" ]; then
    LUMETTA_E2E_INNER=1 exec xvfb-run -a -s "-screen 0 1600x1000x24 -dpi 96" "$0" "$prog" "$out"
  fi
  unset QT_QPA_PLATFORM
}

e2e_launch() {
  workdir=$(mktemp -d)
  cp "$prog" "$workdir/lumetta"
  "$workdir/lumetta" &
  pid=$!
  trap 'kill $pid 2>/dev/null || true; rm -rf "$workdir"' EXIT
  wid=$(xdotool search --sync --name "Sorvane Lumetta 4.2" | head -1)
  sleep 0.5
}
