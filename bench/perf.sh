#!/usr/bin/env bash
# Speed and memory of the editor against their baselines, side by side in one
# run on a private X server (Xvfb, the real xcb platform). Not a test.
#   bench/perf.sh [BUILD_DIR]     (default: build-bench, configured and built
#                                  as Release with -DSORVAK_BENCH=ON)
# RUNS=21 start-ups of each program (PAUSE=300 ms between two starts),
# STEPS=3000 drag and pipette steps, IO_RUNS=7 reading and writing rounds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-bench}
runs=${RUNS:-21}
steps=${STEPS:-3000}
pause=${PAUSE:-300}
io_runs=${IO_RUNS:-7}

if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSORVAK_BENCH=ON >/dev/null
fi
cmake --build "$build" --target sorvak_startup_runner sorvak_bare_window sorvak_text_window \
  sorvak_colordialog_window sorvak_editor_startup sorvak_dragstep_bench sorvak_pipette_bench \
  sorvak_pageswitch_bench sorvak_io_bench sorvak_peak_rss sorvak-style >/dev/null

# A realistic file in file mode, empty settings (no language setting, so the
# built-in texts), the runtime files in a private folder.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/config" "$work/config-dirs" "$work/runtime"
chmod 700 "$work/runtime"
cp "$root/examples/example.sty" "$work/example.sty"
# The largest file the editor reaches: colour styles 0 to 31998, 100 font and
# 100 paragraph styles (1.4 MiB).
awk 'BEGIN {
  for (i = 0; i <= 31998; i++) printf "[C%d]\nSNAME=Szin %d\nCOLOR=$%06X\n\n", i, i, (i * 3635633) % 16777216
  for (i = 0; i < 100; i++)
    printf "[F%d]\nSNAME=Betu %d\nNAME=Arial\nSIZE=12\nCOLOR=$FFFFFFFF\nREFCOLOR=$FF0000\nSTYLE=[]\n" \
           "REFSTYLE=[UNDERLINE]\nBKCOLOR=$FFFFFF\nSHDWCOLOR=$808080\nSHDWOFFSX=1\nSHDWOFFSY=1\n\n", i, i
  for (i = 0; i < 100; i++) printf "[P%d]\nSNAME=Bek %d\nFONT=%d\nALIGN=JUSTIFY\nTABL=40,80\n\n", i, i, i
}' >"$work/largest.sty"
export XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config-dirs" XDG_RUNTIME_DIR="$work/runtime"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_QPA_PLATFORMTHEME

b="$build/bench"
"$root/tests/xvfb-run.sh" bash -c '
  set -e
  b=$1 sty=$2 runs=$3 steps=$4 large=$5 pause=$6
  # A desktop always has clients of its X server (the window manager, the
  # panel); without one the server starts afresh whenever a measured
  # program leaves, and the next start waits for it.
  xprop -root -spy >/dev/null 2>&1 &
  sleep 0.3
  r="$b/sorvak_startup_runner --pause $pause"
  echo "== start-up and peak memory: the editor on $sty against a bare 440 x 300 window, $runs runs each"
  $r --name "example file / bare window:" --goal 1.65 --rss-goal 1.35 "$runs" "$b/sorvak_editor_startup" "$sty" --- \
    "$b/sorvak_bare_window"
  echo "== start-up: the editor on $sty against Qt'"'"'s QColorDialog alone, $runs runs each"
  $r --name "example file / QColorDialog:" --goal 1.0 "$runs" "$b/sorvak_editor_startup" "$sty" --- \
    "$b/sorvak_colordialog_window"
  echo "== start-up: the editor on the largest file against the editor on $sty, $runs runs each"
  $r --name "largest file / example file:" "$runs" "$b/sorvak_editor_startup" "$large" --- \
    "$b/sorvak_editor_startup" "$sty"
  echo "== for comparison: the same bare window showing one line of text"
  $r --info "$runs" "$b/sorvak_text_window" --- "$b/sorvak_bare_window"
  echo "== page switch of the editor against a stock twin of its page control (and an empty QTabWidget)"
  "$b/sorvak_pageswitch_bench" "$sty" "$steps"
  echo "== colour-field drag step on the font page against a stock twin of the colour panel"
  "$b/sorvak_dragstep_bench" "$sty" "$steps"
  echo "== pipette step"
  "$b/sorvak_pipette_bench" "$steps"
' perf "$b" "$work/example.sty" "$runs" "$steps" "$work/largest.sty" "$pause" | tee "$work/out.txt"
echo "== reading and writing style text in-process, $io_runs rounds"
"$b/sorvak_io_bench" "$io_runs" --save "$work/16mib.sty" --save-long-names "$work/16mib-names.sty" |
  tee -a "$work/out.txt"
echo "== peak memory of sorvak-style format on 16 MiB of text, and on 16 MiB with long non-Latin names"
"$b/sorvak_peak_rss" "format: peak memory per byte of text" 4 "$work/16mib.sty" --- \
  "$build/src/tools/sorvak-style/sorvak-style" format "$work/16mib.sty" | tee -a "$work/out.txt"
"$b/sorvak_peak_rss" "format, long non-Latin names: per byte" 4 "$work/16mib-names.sty" --- \
  "$build/src/tools/sorvak-style/sorvak-style" format "$work/16mib-names.sty" | tee -a "$work/out.txt"

echo
echo "== summary"
awk -F'|' '
  BEGIN { printf "%-56s %14s %14s %7s %8s  %s\n", "figure", "value", "baseline", "ratio", "goal", "" }
  $1 == "RESULT" {
    ratio = $4 > 0 ? $3 / $4 : 0
    high = $7 == "high"
    printf "%-56s %9.2f %-4s %9.2f %-4s %6.2fx %s%5.2fx  %s\n", $2, $3, $5, $4, $5, ratio, high ? ">=" : "<=", $6,
           (high ? ratio >= $6 : ratio <= $6) ? "met" : "missed"
  }' "$work/out.txt"
