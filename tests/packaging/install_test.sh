#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program: cmake --install into a temporary DESTDIR, then the installed
# `lumetta --version` and `lumetta print` of an installed example, run from another working
# directory with HOME at a fresh folder. Nothing may be written outside HOME and the output.
# usage: install_test.sh BUILD_DIR WORK_DIR
set -euo pipefail
build="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work/root" "$work/home" "$work/cwd"
root="$work/root"
fail() { echo "FAIL: $*" >&2; exit 1; }

# DESTDIR is read from the environment by the install script.
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install with DESTDIR"; }
prog="$root/usr/bin/lumetta"
for f in usr/bin/lumetta usr/share/lumetta/lumetta.hlp usr/share/lumetta/DEFAULT.fmt usr/share/lumetta/lumetta.ini \
         usr/share/lumetta/examples/address-labels.frm usr/share/lumetta/examples/address-labels.txt \
         usr/share/applications/org.sorvane.Lumetta.desktop usr/share/mime/packages/org.sorvane.Lumetta.xml \
         usr/share/metainfo/org.sorvane.Lumetta.metainfo.xml usr/share/man/man1/lumetta.1.gz \
         usr/share/icons/hicolor/scalable/apps/org.sorvane.Lumetta.svg \
         usr/share/icons/hicolor/48x48/apps/org.sorvane.Lumetta.png \
         usr/share/icons/hicolor/256x256/apps/org.sorvane.Lumetta.png; do
  [ -f "$root/$f" ] || fail "not installed: /$f"
done
[ -x "$prog" ] || fail "the installed program is not executable"

# What the installed tree holds before the runs.
snapshot() { (cd "$1" && find . -printf '%p %s %T@\n' | sort); }
snapshot "$root" >"$work/root.before"

cd "$work/cwd"
export HOME="$work/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
version="$("$prog" --version)" || fail "lumetta --version"
case "$version" in "Sorvane Lumetta "*) ;; *) fail "unexpected version text: $version" ;; esac

examples="$root/usr/share/lumetta/examples"
"$prog" print "$examples/address-labels.frm" --import "$examples/address-labels.txt" --output labels.pdf \
  >"$work/print.log" 2>&1 || { cat "$work/print.log" >&2; fail "lumetta print of an installed example"; }
[ "$(head -c 5 labels.pdf)" = "%PDF-" ] || fail "labels.pdf is not a PDF file"
if command -v pdftotext >/dev/null 2>&1; then
  pdftotext labels.pdf - | grep -q . || fail "labels.pdf holds no text"
fi

# The window program starts installed (offscreen) with a form given on its command line and
# keeps running until it is stopped.
rc=0
QT_QPA_PLATFORM=offscreen timeout 3 "$prog" "$examples/business-card.frm" >"$work/gui.log" 2>&1 || rc=$?
[ "$rc" -eq 124 ] || { cat "$work/gui.log" >&2; fail "the installed program ended at start (exit $rc)"; }

# Only the output in the working directory, nothing changed in the installed tree.
[ "$(ls -A "$work/cwd")" = "labels.pdf" ] || fail "the working directory holds more than the output: $(ls -A "$work/cwd")"
snapshot "$root" | cmp -s - "$work/root.before" || fail "the installed tree was written to"
# Relocatable: an install under another prefix, moved afterwards, still finds its files.
cmake --install "$build" --prefix "$work/opt/x" >"$work/install2.log" 2>&1 ||
  { cat "$work/install2.log" >&2; fail "cmake --install --prefix"; }
mv "$work/opt/x" "$work/moved"
rm -f labels.pdf
"$work/moved/bin/lumetta" print "$work/moved/share/lumetta/examples/numbered-ticket.frm" --output ticket.pdf \
  >"$work/print2.log" 2>&1 || { cat "$work/print2.log" >&2; fail "lumetta print from a moved install"; }
[ "$(head -c 5 ticket.pdf)" = "%PDF-" ] || fail "ticket.pdf is not a PDF file"
rc=0
QT_QPA_PLATFORM=offscreen timeout 3 "$work/moved/bin/lumetta" >"$work/gui2.log" 2>&1 || rc=$?
[ "$rc" -eq 124 ] || { cat "$work/gui2.log" >&2; fail "the moved program ended at start (exit $rc)"; }
[ "$(ls -A "$work/cwd")" = "ticket.pdf" ] || fail "the working directory holds more than the output: $(ls -A "$work/cwd")"
echo "PASS: installed under $root/usr, and under a moved prefix"
