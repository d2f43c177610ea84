#!/usr/bin/env bash
# Builds the style editor and the other programs (sorvak-style checks the
# example) in build-run/ with scripts/build.sh, without the tests, benchmarks
# and fuzz targets, and starts the editor on the bundled example style file.
# The example is copied once to a working file of the user's
# (~/.local/share/sorvak/example.sty), so OK never changes the checkout; later
# runs open that copy with the edits saved in it. Extra arguments go to the
# editor (e.g. another style file). Only what building and running need is
# installed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

# Nothing is built for a window that cannot be shown.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: the editor needs an X11 or Wayland session (or run it under tests/xvfb-run.sh)." >&2
  exit 1
fi

"$root/scripts/deps.sh" run
build=build-run
log=$build.log
mkdir -p "$build"
echo "Building the programs in $build/ (log: $log)"
# Ninja's "[done/all]" lines as one line of progress; the rest goes to the log.
if ! "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVAK_TESTS=OFF -DSORVAK_BENCH=OFF 2>&1 |
  tee "$log" | awk '/^\[[0-9]+\/[0-9]+\]/ { printf "\r  %s", $1; fflush() } END { print "" }'; then
  echo "The build failed; the end of $log:" >&2
  tail -n 30 "$log" >&2
  exit 1
fi

if [ $# -eq 0 ]; then
  data="${XDG_DATA_HOME:-$HOME/.local/share}/sorvak"
  mkdir -p "$data"
  [ -f "$data/example.sty" ] || cp examples/example.sty "$data/example.sty"
  "$build/src/tools/sorvak-style/sorvak-style" check "$data/example.sty"
  set -- "$data/example.sty"
fi
echo "Starting the editor"
exec "$build/src/app/sorvak-style-editor" "$@"
