#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# 25 business cards with a 4000 x 3000 JPEG photo on each, printed to a PDF: time, peak memory
# and the PDF's size, over several runs. Usage: bench/photo_cards.sh [path/to/lumetta] [runs]
set -euo pipefail
prog="${1:-$(cd "$(dirname "$0")/.." && pwd)/build/bin/lumetta}"
runs="${2:-5}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert -size 4000x3000 plasma:fractal -quality 90 "$work/photo.jpg"
# Cards of 3.5 x 2 inches, two across and five down; the photo in a box of 0.7 x 0.525 inch.
printf 'FORMAT2\r\nTrue\r\nFalse\r\n1080\r\n720\r\n5040\r\n2880\r\n5\r\n2\r\n0\r\n0\r\n0\r\n\r\n' >"$work/cards.frm"
printf '*GRAPHICS*\r\n1\r\n%s\r\n3600\r\n300\r\n1008\r\n756\r\n%s\r\n1\r\n' "$work/photo.jpg" "$work/photo.jpg" >>"$work/cards.frm"
echo "photo: $(identify -format '%w x %h, %b' "$work/photo.jpg")"
for i in $(seq 1 "$runs"); do
  # Three sheets: 25 cards and five more of the last sheet.
  /usr/bin/time -f "run $i: %e s, peak %M KB" "$prog" print "$work/cards.frm" --output "$work/cards.pdf" --sheets 3
  echo "        PDF $(stat -c %s "$work/cards.pdf") bytes"
done
# The photo as the PDF embeds it: once, at print resolution, as JPEG.
pdfimages -list "$work/cards.pdf" | awk 'NR <= 2 || NR > 2 && !seen[$11]++'
echo "images drawn: $(pdfimages -list "$work/cards.pdf" | tail -n +3 | wc -l), objects: $(pdfimages -list "$work/cards.pdf" | tail -n +3 | awk '{print $11}' | sort -u | wc -l)"
