#!/usr/bin/env bash
# Runs one command on a private X server of its own and stops the server
# afterwards, whatever the command did: tests/xvfb-run.sh CMD [ARG...]
# The server picks a free display number itself, so such tests can run in
# parallel. The command sees DISPLAY and QT_QPA_PLATFORM=xcb.
set -uo pipefail
tmp=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
pid=$!
cleanup() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT INT TERM
for _ in $(seq 200); do
  [ -s "$tmp/display" ] && break
  kill -0 "$pid" 2>/dev/null || { cat "$tmp/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$tmp/display" ] || { echo "Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$tmp/display")"
export QT_QPA_PLATFORM=xcb
"$@"
