#!/usr/bin/env bash
# Runs one test on an X display of its own. Tests that run at once on one
# shared display take the keyboard focus from each other's windows, and a
# test that waits for its window's focus then fails now and then.
set -uo pipefail
if [ "${QT_QPA_PLATFORM:-}" = offscreen ] || ! command -v Xvfb >/dev/null; then exec "$@"; fi
dir=$(mktemp -d "${TMPDIR:-/tmp}/tavrin-display.XXXXXX")
server=
test_pid=
finish() {
  [ -n "$test_pid" ] && kill "$test_pid" 2>/dev/null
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
"$@" &
test_pid=$!
wait "$test_pid"
status=$?
test_pid=
finish
exit "$status"
