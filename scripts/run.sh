#!/usr/bin/env bash
# Builds the programs and starts the style editor on the bundled example
# style file. The example is copied once to a working file of the user's
# (~/.local/share/sorvak/example.sty), so OK never changes the checkout;
# later runs open that copy with the edits saved in it.
# Extra arguments go to the editor (e.g. another style file).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/deps.sh"
mkdir -p build
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo

if [ $# -eq 0 ]; then
  data="${XDG_DATA_HOME:-$HOME/.local/share}/sorvak"
  mkdir -p "$data"
  [ -f "$data/example.sty" ] || cp examples/example.sty "$data/example.sty"
  build/src/tools/sorvak-style/sorvak-style check "$data/example.sty"
  set -- "$data/example.sty"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: the editor needs an X11 or Wayland session (or run it under tests/xvfb-run.sh)." >&2
  exit 1
fi
exec build/src/app/sorvak-style-editor "$@"
