#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end through the real print system: starts a cupsd of its own (configuration, spool and
# socket in a temporary directory), adds a cups-pdf queue, prints a fixture form to it with
# `lumetta print --printer` (the job the Print Control window runs) and checks the PDF the queue
# writes: its pages, merged text and (where zbarimg is installed) its bar codes. cupsd runs as
# root (the cups-pdf backend needs it): directly when the script runs as root, otherwise through
# sudo without a password, as the set-up script installs packages. Where neither is possible, or
# cupsd or cups-pdf cannot be started, it says why and exits 77, which CTest reports as skipped.
# The cupsd it started is stopped by its process id. The PASSED line names what was checked.
#
# usage: e2e_cups.sh LUMETTA FIXTURES_DIR
set -u
lumetta=$1
fixtures=$2
SKIP=77
. "$(dirname "${BASH_SOURCE[0]}")/cupsd_common.sh"

skip() { echo "SKIPPED: $*"; cleanup; exit $SKIP; }
fail() {
  echo "FAILED: $*"
  [ -n "${work:-}" ] && [ -f "$work/log/error_log" ] && tail -20 "$work/log/error_log"
  [ -n "${outfile:-}" ] && cp "$outfile" /tmp/lumetta-cups-failed.pdf 2>/dev/null && echo "kept as /tmp/lumetta-cups-failed.pdf"
  cleanup
  exit 1
}
outfile=
cleanup() {
  cupsd_stop
  [ -n "$outfile" ] && { rm -f "$outfile" 2>/dev/null || "${asroot[@]}" rm -f "$outfile"; }
  outfile=
  cupsd_remove_work
}

cupsd_need_root
for tool in cupsd lpadmin lpstat pdfinfo pdftotext; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (packages cups, printer-driver-cups-pdf, poppler-utils)"
done
cupsd_need_cups_pdf

cupsd_start lumetta-cups

queue=LumettaPDF
cupsd_add_queue "$queue"
lpstat -p "$queue" >/dev/null 2>&1 || skip "the queue $queue did not appear"

# cups-pdf names its file after the job, which is named after the form.
name="lumetta-e2e-$$"
cp "$fixtures/cards.frm" "$work/$name.frm"
marker="$work/marker"
touch "$marker"
"$lumetta" print "$work/$name.frm" --import "$fixtures/cards.txt" --printer "$queue" --paper letter \
  >"$work/log/lumetta.out" 2>&1 || fail "lumetta print exited with $?: $(cat "$work/log/lumetta.out")"

# Wait until the queue has finished the job and its PDF is complete (readable to its last page).
job_done() {
  [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] || return 1
  outfile=$(find /root/PDF /var/spool/cups-pdf "${HOME:-/root}/PDF" -name "*$name*.pdf" -newer "$marker" 2>/dev/null | head -1)
  [ -n "$outfile" ] && pdfinfo "$outfile" >/dev/null 2>&1
}
e2e_wait 60 job_done ||
  fail "the queue wrote no complete PDF for job $name within 60 s (completed: $(lpstat -W completed -o 2>/dev/null | tr '\n' ' '))"

pages=$(pdfinfo "$outfile" 2>/dev/null | sed -n 's/^Pages:[[:space:]]*//p')
[ "$pages" = "2" ] || fail "expected 2 pages in $outfile, found '$pages'"
# cups-pdf rewrites the job through Ghostscript, whose Type 3 fonts carry no Unicode mapping, so
# pdftotext cannot read its text back. The merged text is checked on the rendered page instead:
# each card's text block must match the same card of the PDF printed directly (whose text the PDF
# test reads back) more closely than it matches the neighbouring card with another record. A
# slight blur evens out the two renderers' anti-aliasing of the same glyphs.
command -v pdftoppm >/dev/null 2>&1 && command -v compare >/dev/null 2>&1 ||
  skip "pdftoppm or ImageMagick's compare is missing: the queue's PDF cannot be checked"
direct="$work/direct.pdf"
"$lumetta" print "$work/$name.frm" --import "$fixtures/cards.txt" --output "$direct" >/dev/null 2>&1 ||
  fail "the direct PDF could not be printed"
pdftoppm -gray -r 150 -f 1 -l 1 -singlefile "$outfile" "$work/queue" 2>/dev/null
pdftoppm -gray -r 150 -f 1 -l 1 -singlefile "$direct" "$work/direct" 2>/dev/null
# Cards of Business Cards stock: margins 1080 x 720 twips, 5040 x 2880 each; the text at (200, 200).
block() { # image card -> cropped text block of that card
  local c=$(( ($2 - 1) % 2 )) r=$(( ($2 - 1) / 2 ))
  local x=$(( (1080 + c * 5040 + 150) * 150 / 1440 )) y=$(( (720 + r * 2880 + 150) * 150 / 1440 ))
  convert "$1" -crop "200x90+$x+$y" +repage -blur 0x1 "$work/block-$(basename "$1" .pgm)-$2.png"
  echo "$work/block-$(basename "$1" .pgm)-$2.png"
}
differ() { compare -metric AE -fuzz 40% "$1" "$2" null: 2>&1 | sed 's/[^0-9].*//'; }
worst_same=0
best_shifted=999999
for card in $(seq 1 10); do
  other=$(( card % 10 + 1 ))
  q=$(block "$work/queue.pgm" "$card")
  same=$(differ "$q" "$(block "$work/direct.pgm" "$card")")
  shifted=$(differ "$q" "$(block "$work/direct.pgm" "$other")")
  [ -n "$same" ] && [ -n "$shifted" ] || fail "could not compare card $card"
  [ "$same" -gt "$worst_same" ] && worst_same=$same
  [ "$shifted" -lt "$best_shifted" ] && best_shifted=$shifted
  [ "$same" -lt "$shifted" ] || fail "card $card's text does not match its record (differs by $same pixels, the next record's by $shifted)"
done
if command -v zbarimg >/dev/null 2>&1; then
  pdftoppm -png -r 300 -f 1 -l 1 -singlefile "$outfile" "$work/codes" 2>/dev/null
  codes=$(zbarimg -q --raw "$work/codes.png" 2>/dev/null | sort | tr '\n' ' ')
  [ "$codes" = "1001 1002 1003 1004 1005 1006 1007 1008 1009 1010 " ] || fail "bar codes read back as '$codes'"
  barcodes="bar codes 1001-1010 decoded"
else
  barcodes="bar codes not checked (zbarimg is not installed)"
fi
echo "PASSED: $queue wrote $outfile: $pages pages, the merged cards match the direct PDF (at most $worst_same pixels off, another record $best_shifted or more), $barcodes"
cleanup
exit 0
