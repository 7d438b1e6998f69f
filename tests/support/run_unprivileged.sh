#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs test functions of a Qt Test program as an unprivileged user, so that checks of what an
# ordinary user cannot do (write a read-only folder) really run where the suite runs as root.
# As a user already, runs the program as it is. The functions must pass: a skip is a failure here.
#   run_unprivileged.sh PROGRAM FUNCTION...
set -euo pipefail
prog=$1
shift
run=("$prog")
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null 2>&1 || { echo "SKIP: setpriv (util-linux) is missing"; exit 77; }
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  chmod 755 "$work"
  mkdir -m 1777 "$work/tmp"
  # A copy the user can run, wherever the build folder lies.
  cp "$prog" "$work/"
  chmod 755 "$work/$(basename "$prog")"
  export HOME="$work/tmp" TMPDIR="$work/tmp" XDG_CONFIG_HOME="$work/tmp/config" XDG_RUNTIME_DIR="$work/tmp"
  cd "$work/tmp"
  run=(setpriv --reuid=nobody --regid=nogroup --clear-groups "$work/$(basename "$prog")")
fi
out=$("${run[@]}" "$@" 2>&1) || { echo "$out"; echo "FAIL: the test program failed as $(id -un)"; exit 1; }
echo "$out"
if ! grep -Eq '^Totals: [0-9]+ passed, 0 failed, 0 skipped' <<<"$out"; then
  echo "FAIL: the functions did not all pass as an unprivileged user"
  exit 1
fi
