# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# A private cupsd for the print-system scripts, sourced by them (not run on its own): its
# configuration, spool, logs and socket lie in a temporary directory, and it is stopped by its
# process id, never by name.
#
# The script that sources it defines skip MESSAGE (exits 77) and may set asroot, the command
# that runs a command as root (empty when the script is root already: `asroot=(sudo -n)`).
#
# cupsd_start PREFIX: makes the directory (/tmp/PREFIX.XXXXXX, in work), writes the configuration,
#   starts cupsd and waits (at most 30 s) until it listens on its socket (sock); exports
#   CUPS_SERVER. Skips when cupsd will not start. Sets cupsd_pid, cupsd's own process id.
# cupsd_add_queue NAME [LPADMIN-OPTIONS...]: adds an enabled cups-pdf queue, or skips.
# cupsd_stop: stops cupsd (resumed first, in case it was stopped) and waits until it is gone.
# cupsd_remove_work: removes the directory.
# cupsd_need_root: unless the script is root, sets asroot to sudo without a password, or skips.
# cupsd_need_cups_pdf: skips unless the cups-pdf backend and its PPD are installed.

. "$(dirname "${BASH_SOURCE[0]}")/../e2e/e2e_common.sh"

cupsd_pid=
cupsd_job=
work=
sock=
declare -p asroot >/dev/null 2>&1 || asroot=()

# ps sees a process of root's too, where kill -0 may not.
cupsd_running() { ps -p "$1" >/dev/null 2>&1; }
cupsd_gone() { ! cupsd_running "$cupsd_pid"; }
cupsd_socket_or_exit() { [ -S "$sock" ] || ! cupsd_running "$cupsd_job"; }

cupsd_start() {
  work=$(mktemp -d "/tmp/$1.XXXXXX")
  chmod 755 "$work"
  mkdir -p "$work/etc/ppd" "$work/spool" "$work/tmp" "$work/cache" "$work/state" "$work/log" "$work/run"
  chmod 1777 "$work/tmp"
  chmod 710 "$work/spool"
  "${asroot[@]}" chgrp lp "$work/spool" 2>/dev/null
  sock="$work/run/cups.sock"

  cat >"$work/etc/cupsd.conf" <<CONF
Listen $sock
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat >"$work/etc/cups-files.conf" <<CONF
ServerRoot $work/etc
RequestRoot $work/spool
TempDir $work/tmp
CacheDir $work/cache
StateDir $work/state
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
Sandboxing Relaxed
CONF

  # cupsd writes its own process id first (exec keeps it), so that it is stopped by its id even
  # when it runs under sudo.
  "${asroot[@]}" sh -c 'echo $$ >"$1"; exec cupsd -f -c "$2" -s "$3"' sh "$work/run/cupsd.pid" \
    "$work/etc/cupsd.conf" "$work/etc/cups-files.conf" >"$work/log/cupsd.out" 2>&1 &
  cupsd_job=$!
  e2e_wait 30 cupsd_socket_or_exit
  cupsd_pid=$(cat "$work/run/cupsd.pid" 2>/dev/null)
  if ! cupsd_running "$cupsd_job"; then
    cupsd_pid=
    skip "cupsd would not start: $(tail -3 "$work/log/cupsd.out" "$work/log/error_log" 2>/dev/null | tr '\n' ' ')"
  fi
  [ -S "$sock" ] || skip "cupsd did not open its socket $sock within 30 s"
  export CUPS_SERVER="$sock"
}

cupsd_add_queue() {
  local name=$1
  shift
  "${asroot[@]}" env CUPS_SERVER="$sock" lpadmin -p "$name" -E -v cups-pdf:/ \
    -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd "$@" >"$work/log/lpadmin.out" 2>&1 ||
    skip "cannot add a cups-pdf queue: $(cat "$work/log/lpadmin.out")"
}

cupsd_stop() {
  if [ -n "$cupsd_pid" ]; then
    "${asroot[@]}" kill -CONT "$cupsd_pid" 2>/dev/null
    "${asroot[@]}" kill "$cupsd_pid" 2>/dev/null
    e2e_wait 20 cupsd_gone || "${asroot[@]}" kill -KILL "$cupsd_pid" 2>/dev/null
    cupsd_pid=
  fi
  [ -n "$cupsd_job" ] && wait "$cupsd_job" 2>/dev/null
  cupsd_job=
}

cupsd_remove_work() {
  [ -n "$work" ] && "${asroot[@]}" rm -rf "$work"
  work=
}

cupsd_need_root() {
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || skip "starting cupsd with the cups-pdf backend needs root, or sudo"
    sudo -n true 2>/dev/null || skip "starting cupsd with the cups-pdf backend needs root, or sudo without a password"
    asroot=(sudo -n)
  fi
}

cupsd_need_cups_pdf() {
  "${asroot[@]}" test -x /usr/lib/cups/backend/cups-pdf || skip "the cups-pdf backend is not installed (printer-driver-cups-pdf)"
  [ -f /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd ] || skip "the cups-pdf PPD is not installed"
}
