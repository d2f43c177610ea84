#!/usr/bin/env bash
# Makes the README's pictures of the real editor on a private X server:
# the three pages, the colour panel and the deletion question, in Hungarian,
# and in English when the English language file is built next to the editor.
# They go to docs/screenshots/ (another folder as the first argument).
# Builds the programs in build/ first (BUILD_DIR names another build tree).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
out=${1:-$root/docs/screenshots}

if [ -z "${SORVAK_SHOTS_INSIDE:-}" ]; then
  "$root/scripts/deps.sh"
  if [ -f "$build/build.ninja" ]; then
    cmake --build "$build" --target sorvak-style-editor sorvak-host wm-close sorvak_editor_tests
  else
    mkdir -p "$build"
    "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  mkdir -p "$out"
  out=$(cd "$out" && pwd)
  # The font page on a dark desktop palette, as the dark-theme test draws it.
  SORVAK_SHOT_DIR="$out" QT_QPA_PLATFORM=offscreen "$build/tests/editor/sorvak_editor_tests" \
    --gtest_filter='DarkThemeTest.*' >/dev/null
  echo "$out/editor-dark.png"
  exec "$root/tests/xvfb-run.sh" env SORVAK_SHOTS_INSIDE=1 \
    SORVAK_EDITOR="$build/src/app/sorvak-style-editor" \
    SORVAK_HOST="$build/src/tools/sorvak-host/sorvak-host" \
    WM_CLOSE="$build/tests/e2e/wm-close" \
    bash "$0" "$out"
fi

# The end-to-end tests' helpers start the editor, find its window and click
# on its pages.
source "$root/tests/e2e/lib.sh"

# A book's styles worth showing.
style=$DOC_DIR/konyv.sty
cp1250 \
  '[C0]' 'SNAME=Címsor' 'COLOR=$2A2AA5' '' \
  '[C1]' 'SNAME=Kiemelés' 'COLOR=$C06000' '' \
  '[C2]' 'SNAME=Háttér' 'COLOR=$E6F5FF' '' \
  '[C3]' 'SNAME=Megjegyzés' 'COLOR=$228B22' '' \
  '[F0]' 'SNAME=Normál' 'NAME=Liberation Serif' 'CHARSET=238' 'SIZE=12' 'COLOR=$0' 'REFCOLOR=$FFFFFFFE' \
  'STYLE=[]' 'REFSTYLE=[UNDERLINE]' 'BKCOLOR=$FFFFFFFD' 'SHDWCOLOR=$808080' 'SHDWOFFSX=0' 'SHDWOFFSY=0' '' \
  '[F1]' 'SNAME=Fejezetcím' 'NAME=Liberation Sans' 'CHARSET=238' 'SIZE=16' 'COLOR=$FFFFFFFF' 'REFCOLOR=$FF0000' \
  'STYLE=[BOLD]' 'REFSTYLE=[BOLD]' 'BKCOLOR=$FFFFFF' 'SHDWCOLOR=$C0C0C0' 'SHDWOFFSX=2' 'SHDWOFFSY=2' '' \
  '[P0]' 'SNAME=Törzsszöveg' 'FONT=0' 'ALIGN=JUSTIFY' 'LINEGAP=2' 'CHARGAP=1' 'SPBEFORE=0' 'SPAFTER=6' \
  'MARGLEFT=10' 'MARGRIGHT=10' 'FIRSTLEFT=15' 'TABL=40,80,120' '' \
  '[P1]' 'SNAME=Cím' 'FONT=1' 'ALIGN=CENTER' 'LINEGAP=0' 'CHARGAP=1' 'SPBEFORE=12' 'SPAFTER=6' \
  'MARGLEFT=0' 'MARGRIGHT=0' 'FIRSTLEFT=0' 'TABL=' '' >"$style"

# capture NAME: the editor window as it is now.
capture() {
  sleep 0.3
  import -window "$WIN" "$out/$1.png"
  echo "$out/$1.png"
}

# shoot SUFFIX: one run of the editor in the language set up before.
shoot() {
  local suffix=$1 editor
  start_bg editor "$SORVAK_EDITOR" "$style"
  editor=$BG_PID
  wait_window " - \[$style\]\$" "$editor"
  show_page color
  capture "editor-colors$suffix"
  show_page font
  # The normal colour on the RGB tab (at (173, 358) of the window).
  xdotool mousemove --window "$WIN" 173 358 click 1
  capture "editor-fonts$suffix"
  show_page par
  capture "editor-paragraphs$suffix"
  # The colour panel of the font page (at (17, 255) of the window, 355 x 115
  # there) with the active text's colour, a colour style of the book: the
  # panel shows it on its defined-colours tab.
  show_page font
  xdotool mousemove --window "$WIN" 22 191 click 1
  sleep 0.3
  import -window "$WIN" -crop 361x121+14+252 +repage "$out/colour-panel$suffix.png"
  echo "$out/colour-panel$suffix.png"
  # A pick by click in progress: a click on the pipette (at (107, 94) of the
  # panel, 18 x 17), then the pointer over the colour field, the loupe
  # beside it. The shot is of the screen around the panel and the loupe.
  if [ -z "$suffix" ]; then
    show_page color
    use_panel color
    click_panel 116 102
    sleep 0.3
    click_panel 60 40 none
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$WIN")"
    import -window root -crop 300x200+$((X + COLOR_PANEL_X - 10))+$((Y + COLOR_PANEL_Y - 10)) +repage \
      "$out/pipette-loupe.png"
    echo "$out/pipette-loupe.png"
    key Escape
  fi
  # The question on deleting a colour style that has followers.
  show_page color
  set_id 1
  button delete
  local dialog
  wait_for "the deletion question" dialog_window
  dialog=$(dialog_window)
  sleep 0.3
  import -window "$dialog" "$out/delete-question$suffix.png"
  echo "$out/delete-question$suffix.png"
  focus_window "$dialog"
  key Escape
  focus_window "$WIN"
  button cancel
  finish "$editor"
}

# dialog_window: a visible window other than the editor's own.
dialog_window() {
  local w
  for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    [ "$w" = "$WIN" ] && continue
    xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q TOOLTIP && continue
    echo "$w"
    return 0
  done
  return 1
}

shoot ''

# The proof sheet of `sorvak-style html` for the same styles, in headless
# Chromium: as it opens (white) and in night mode, its radio button checked
# in a copy of the page (the page's switches need a click otherwise).
if command -v chromium >/dev/null; then
  "$(dirname "$SORVAK_EDITOR")/../tools/sorvak-style/sorvak-style" html "$style" >"$E2E_TMP/styles.html" || true
  sed -e 's/id="mode-white" checked="checked"/id="mode-white"/' \
    -e 's/id="mode-night"/id="mode-night" checked="checked"/' "$E2E_TMP/styles.html" >"$E2E_TMP/styles-night.html"
  sandbox=()
  [ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
  for page in styles styles-night; do
    shot=$out/${page/styles/styles-page}.png
    chromium --headless --disable-gpu --no-first-run --disable-background-networking --disable-component-update \
      --disable-sync "${sandbox[@]}" --user-data-dir="$E2E_TMP/chromium" --window-size=900,1500 --hide-scrollbars \
      --screenshot="$shot" "file://$E2E_TMP/$page.html" >/dev/null 2>&1
    echo "$shot"
  done
fi

if [ -f "$(dirname "$SORVAK_EDITOR")/Sorvak2_ENG.lng" ]; then
  mkdir -p "$E2E_TMP/xdg/Kestrane"
  printf '[Software\\Kestrane\\Sorvak]\nLanguageID=ENG\n' >"$E2E_TMP/xdg/Kestrane/Sorvak.conf"
  shoot -en
fi
