#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end through the real print system: a cupsd of its own with a cups-pdf queue takes the
# two-sided example card from `lumetta print --printer --sides long|short|one`; each job's
# attributes, as cupsd keeps them in its spool, must ask for two-sided printing on that edge (and
# the one-sided job must not); a printer without a duplex unit is warned of first. Exits 77 (skipped) where cupsd or cups-pdf cannot be started.
#
# usage: e2e_cups_duplex.sh LUMETTA EXAMPLES_DIR
set -u
lumetta=$1
examples=$2
SKIP=77
. "$(dirname "${BASH_SOURCE[0]}")/cupsd_common.sh"

skip() { echo "SKIPPED: $*"; cleanup; exit $SKIP; }
fail() {
  echo "FAILED: $*"
  [ -n "${work:-}" ] && [ -f "$work/log/error_log" ] && tail -20 "$work/log/error_log"
  cleanup
  exit 1
}
cleanup() {
  cupsd_stop
  cupsd_remove_work
}

cupsd_need_root
for tool in cupsd lpadmin lpstat strings; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (packages cups, binutils)"
done
cupsd_need_cups_pdf

cupsd_start lumetta-duplex
queue=LumettaDuplex
# The cups-pdf printer with a duplex unit: its PPD with the standard Duplex option added, so the
# print system offers two-sided printing on either edge as a duplex printer's does.
ppd="$work/etc/duplex.ppd"
{
  cat /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
  printf '%s\r\n' '*OpenUI *Duplex/Two-Sided: PickOne' '*OrderDependency: 50 AnySetup *Duplex' \
    '*DefaultDuplex: None' '*Duplex None/Off: ""' '*Duplex DuplexNoTumble/Long Edge: ""' \
    '*Duplex DuplexTumble/Short Edge: ""' '*CloseUI: *Duplex'
} >"$ppd"
"${asroot[@]}" env CUPS_SERVER="$sock" lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" >"$work/log/lpadmin.out" 2>&1 ||
  skip "cannot add a cups-pdf queue: $(cat "$work/log/lpadmin.out")"
lpstat -p "$queue" >/dev/null 2>&1 || skip "the queue $queue did not appear"

# The job's control file holds its attributes: c followed by the job's number. cupsd rewrites an
# earlier job's file as that job completes, through a temporary file of a longer name beside it,
# so only names of exactly that form count, and the job just sent is the one numbered above every
# job before it.
last_job_number() {
  "${asroot[@]}" sh -c 'ls "$1" 2>/dev/null' sh "$work/spool" | sed -n 's/^c0*\([0-9][0-9]*\)$/\1/p' |
    sort -n | tail -1
}
sides_of_job() {
  "${asroot[@]}" strings "$(printf '%s/c%05d' "$work/spool" "$1")" 2>/dev/null |
    grep -oE '(one-sided|two-sided-long-edge|two-sided-short-edge)' | head -1
}
checked=
for case in "long two-sided-long-edge" "short two-sided-short-edge" "one one-sided"; do
  set -- $case
  before=$(last_job_number)
  before=${before:-0}
  "$lumetta" print "$examples/two-sided-card.frm" --import "$examples/two-sided-card.txt" --sides "$1" \
    --printer "$queue" --paper letter >"$work/log/lumetta-$1.out" 2>&1 ||
    fail "lumetta print --sides $1 exited with $?: $(cat "$work/log/lumetta-$1.out")"
  # The job has arrived once its control file is there and written (its sides attribute read).
  new_job() {
    job=$(last_job_number)
    [ -n "$job" ] && [ "$job" -gt "$before" ] && got=$(sides_of_job "$job") && [ -n "$got" ]
  }
  got=
  e2e_wait 30 new_job || fail "no job with a sides attribute arrived for --sides $1"
  if [ "$2" = one-sided ]; then
    [ "$got" = one-sided ] || fail "--sides one sent sides=$got"
  else
    [ "$got" = "$2" ] || fail "--sides $1 sent sides='$got', not $2 (job $job's attributes: $("${asroot[@]}" strings "$(printf '%s/c%05d' "$work/spool" "$job")" | tr "\n" " "))"
  fi
  checked="$checked --sides $1: sides=${got:-none};"
done
# A printer without a duplex unit: the job asks first, and without --yes prints nothing.
plain=LumettaSimplex
cupsd_add_queue "$plain"
"$lumetta" print "$examples/two-sided-card.frm" --import "$examples/two-sided-card.txt" --sides long \
  --printer "$plain" --paper letter >"$work/log/lumetta-simplex.out" 2>&1
status=$?
[ "$status" -eq 1 ] || fail "--sides long on a printer without duplex exited with $status, not 1"
grep -q "does not print on both sides" "$work/log/lumetta-simplex.out" ||
  fail "no warning for a printer without duplex: $(cat "$work/log/lumetta-simplex.out")"
checked="$checked a printer without duplex is warned of;"
echo "PASSED: $checked"
cleanup
exit 0
