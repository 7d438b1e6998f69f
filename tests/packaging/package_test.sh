#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package. usage:
#   package_test.sh build BUILD_DIR OUT_DIR    cpack -G DEB, then the file name, control fields and file list
#   package_test.sh desktop|appstream|lintian OUT_DIR   one validator on the built package (77: tool missing)
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }
what="$1"

unpacked() {
  local out="$1"
  deb="$(ls "$out"/lumetta_*.deb 2>/dev/null | head -n1)"
  [ -n "$deb" ] || fail "no package in $out (the build step failed?)"
  x="$out/x-$what"
  rm -rf "$x"
  dpkg-deb -x "$deb" "$x"
}

case "$what" in
build)
  build="$2"
  out="$3"
  command -v dpkg-deb >/dev/null 2>&1 || skip "dpkg-deb is missing"
  rm -rf "$out"
  mkdir -p "$out"
  cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log" >&2; fail "cpack -G DEB"; }
  version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")"
  arch="$(dpkg --print-architecture)"
  deb="$out/lumetta_${version}_${arch}.deb"
  [ -f "$deb" ] || fail "no $deb (found: $(ls "$out"))"
  field() { dpkg-deb -f "$deb" "$1"; }
  [ "$(field Package)" = lumetta ] || fail "Package: $(field Package)"
  [ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
  [ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
  [ "$(field Section)" = graphics ] || fail "Section: $(field Section)"
  depends="$(field Depends)"
  for lib in libqt6widgets6 libqt6printsupport6 libqt6svg6 libzint2.11 libc6 libstdc++6; do
    grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib (from the shared libraries): $depends"
  done
  description="$(field Description)"
  [ "$(head -n1 <<<"$description")" = "card and label maker" ] || fail "synopsis: $(head -n1 <<<"$description")"
  [ "$(wc -l <<<"$description")" -ge 3 ] || fail "no long description"
  dpkg-deb -I "$deb" triggers | grep -q '/usr/share/mime/packages' || fail "no MIME database trigger"
  dpkg-deb -I "$deb" triggers | grep -q '/usr/share/applications' || fail "no desktop database trigger"
  dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's#^\./#/#' >"$out/files"
  for f in /usr/bin/lumetta /usr/share/lumetta/lumetta.hlp /usr/share/lumetta/DEFAULT.fmt /usr/share/lumetta/lumetta.ini \
           /usr/share/lumetta/examples/business-card.frm /usr/share/applications/org.sorvane.Lumetta.desktop \
           /usr/share/mime/packages/org.sorvane.Lumetta.xml /usr/share/metainfo/org.sorvane.Lumetta.metainfo.xml \
           /usr/share/man/man1/lumetta.1.gz /usr/share/doc/lumetta/copyright /usr/share/doc/lumetta/changelog.gz \
           /usr/share/icons/hicolor/scalable/apps/org.sorvane.Lumetta.svg \
           /usr/share/icons/hicolor/48x48/apps/org.sorvane.Lumetta.png \
           /usr/share/icons/hicolor/256x256/apps/org.sorvane.Lumetta.png; do
    grep -qx "$f" "$out/files" || fail "the package lacks $f"
  done
  # The program's own files only: no test, benchmark or fuzz programs.
  if grep -E '/(test_|bench_|fuzz_)' "$out/files"; then fail "the package holds test programs"; fi
  unpacked "$out"
  if command -v readelf >/dev/null 2>&1 && readelf -S "$x/usr/bin/lumetta" | grep -q '\.debug_info'; then
    fail "the program is not stripped"
  fi
  echo "PASS: $(basename "$deb"), Depends: $depends"
  ;;
desktop)
  command -v desktop-file-validate >/dev/null 2>&1 || skip "desktop-file-validate is missing"
  out="$2"
  unpacked "$out"
  desktop-file-validate "$x/usr/share/applications/org.sorvane.Lumetta.desktop" || fail "desktop-file-validate"
  grep -qx 'Exec=lumetta %f' "$x/usr/share/applications/org.sorvane.Lumetta.desktop" || fail "Exec line"
  echo "PASS: desktop entry"
  ;;
appstream)
  command -v appstreamcli >/dev/null 2>&1 || skip "appstreamcli is missing"
  out="$2"
  unpacked "$out"
  appstreamcli validate --no-net "$x/usr/share/metainfo/org.sorvane.Lumetta.metainfo.xml" || fail "appstreamcli validate"
  echo "PASS: AppStream metainfo"
  ;;
lintian)
  command -v lintian >/dev/null 2>&1 || skip "lintian is missing"
  deb="$(ls "$2"/lumetta_*.deb 2>/dev/null | head -n1)"
  [ -n "$deb" ] || fail "no package in $2"
  rc=0
  lintian --fail-on error --tag-display-limit 0 "$deb" >"$2/lintian.log" 2>&1 || rc=$?
  grep -v 'running with root privileges' "$2/lintian.log" || true
  [ "$rc" -eq 0 ] || fail "lintian reports errors"
  echo "PASS: lintian, no errors"
  ;;
*)
  fail "unknown step $what"
  ;;
esac
