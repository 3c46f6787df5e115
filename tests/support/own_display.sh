#!/usr/bin/env bash
# Runs one test on an X display of its own. Tests that run at once on one
# shared display take the keyboard focus from each other's windows, and a
# test that waits for its window's focus then fails now and then.
# TAVRIN_TEST_WM names a window manager to run on that display first (for the
# tests of what a real one does to our windows).
set -uo pipefail
if [ "${QT_QPA_PLATFORM:-}" = offscreen ] || ! command -v Xvfb >/dev/null; then exec "$@"; fi
dir=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-display.XXXXXX")
server=
test_pid=
wm=
finish() {
  [ -n "$test_pid" ] && kill "$test_pid" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap 'finish; exit 143' TERM INT
mkfifo "$dir/number"
# The server picks a free display itself and tells its number once it listens.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$dir/number" 2>"$dir/log" &
server=$!
number=
read -r number <"$dir/number"
if [ -z "$number" ]; then
  echo "own_display: Xvfb did not start" >&2
  cat "$dir/log" >&2
  finish
  exit 1
fi
export DISPLAY=":$number"
if [ -n "${TAVRIN_TEST_WM:-}" ]; then
  "$TAVRIN_TEST_WM" >"$dir/wm.log" 2>&1 &
  wm=$!
  # Running once it names itself on the root window.
  for _ in $(seq 1 600); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "own_display: $TAVRIN_TEST_WM did not start" >&2
    cat "$dir/wm.log" >&2
    finish
    exit 1
  fi
fi
"$@" &
test_pid=$!
wait "$test_pid"
status=$?
test_pid=
finish
exit "$status"
