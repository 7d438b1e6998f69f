#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Print-system faults through `lumetta print --printer`, on a cupsd of its own (configuration,
# spool and socket in a temporary directory): a queue that rejects jobs, a job the print system
# refuses after the printer was found (a used-up quota), a cupsd that hangs (stopped with
# SIGSTOP) before a job and in the middle of one, and one that is gone. Each must end with exit status 1 and say what failed; the hung
# cupsd must be given up on after the program's bound, not after libcups' minutes. Where cupsd or
# cups-pdf cannot be started it says why and exits 77 (skipped). The cupsd it started is stopped
# by its process id.
#
# usage: e2e_cups_faults.sh LUMETTA FIXTURES_DIR
set -u
lumetta=$1
fixtures=$2
SKIP=77

. "$(dirname "${BASH_SOURCE[0]}")/cupsd_common.sh"

cleanup() {
  cupsd_stop
  cupsd_remove_work
}
skip() { echo "SKIPPED: $*"; cleanup; exit $SKIP; }
fail() {
  echo "FAILED: $*"
  [ -n "$work" ] && [ -f "$work/log/error_log" ] && tail -20 "$work/log/error_log"
  cleanup
  exit 1
}

[ "$(id -u)" -eq 0 ] || skip "starting cupsd with the cups-pdf backend needs root"
for tool in cupsd lpadmin lpstat lp cupsreject timeout; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (packages cups, printer-driver-cups-pdf)"
done
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "the cups-pdf backend is not installed (printer-driver-cups-pdf)"

cupsd_start lumetta-cups-faults

cupsd_add_queue Rejecting
cupsreject Rejecting || skip "cupsreject failed"
# A quota of 1 KB an hour: the first job uses it up, the next is refused when it is sent.
cupsd_add_queue Quota -o job-quota-period=3600 -o job-k-limit=1
head -c 4000 /dev/zero | tr '\0' 'x' >"$work/filler.txt"
lp -d Quota "$work/filler.txt" >/dev/null 2>&1 || skip "the quota queue took no first job"
lp -d Quota "$work/filler.txt" >/dev/null 2>&1 && skip "this cupsd keeps no quota"
cupsd_add_queue Fine

form="$fixtures/cards.frm"
records="$fixtures/cards.txt"
# A program that waited on a hung cupsd as long as libcups does (minutes) is stopped by timeout
# (exit 124) and fails the check of its exit status.
expect() { # queue expected-text
  local queue=$1 text=$2 rc
  timeout 120 "$lumetta" print "$form" --import "$records" --printer "$queue" >"$work/log/out" 2>&1
  rc=$?
  [ "$rc" -eq 1 ] || fail "printing to $queue exited with $rc, not 1: $(cat "$work/log/out")"
  grep -qF "$text" "$work/log/out" || fail "printing to $queue did not say \"$text\": $(cat "$work/log/out")"
}

expect Rejecting "The printer Rejecting does not accept jobs."
expect Quota "The printer Quota did not take the job: Quota limit reached."
# A job the print system takes still ends with 0.
timeout 120 "$lumetta" print "$form" --import "$records" --printer Fine >"$work/log/out" 2>&1 ||
  fail "printing to Fine failed: $(cat "$work/log/out")"

# A cupsd that hangs: the lookup gives up after its bound (5 s), long before libcups would.
kill -STOP "$cupsd_pid"
expect Fine "The printer Fine does not answer."
kill -CONT "$cupsd_pid"

# A cupsd that stops in the middle of a job (after the printer was found, while the sheets are
# drawn): the job is handed over within the same bound, and said so. 30,000 records are 3,000
# sheets, a few seconds of drawing; libcups alone would wait minutes (timeout 60 stops that).
for i in $(seq 1 30000); do echo "\"Name$i\",\"Street$i\",\"Town$i\""; done >"$work/many.txt"
started=$(date +%s)
timeout 60 "$lumetta" print "$form" --import "$work/many.txt" --printer Fine >"$work/log/out" 2>&1 &
job=$!
sleep 1
kill -STOP "$cupsd_pid"
wait "$job"
rc=$?
kill -CONT "$cupsd_pid"
[ "$rc" -eq 1 ] || fail "a cupsd stopped mid-job: exit $rc, not 1, after $(($(date +%s) - started)) s: $(cat "$work/log/out")"
grep -qF "The printer Fine does not answer." "$work/log/out" ||
  fail "a cupsd stopped mid-job: no \"does not answer\": $(cat "$work/log/out")"

# A cupsd that is gone.
cupsd_stop
expect Fine "The printer Fine does not answer."

echo "PASSED: a rejecting queue, a refused job, a hung and a stopped print system each end with exit 1 and their message"
cleanup
exit 0
