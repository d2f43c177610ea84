# Helpers of the end-to-end tests, sourced by each test script. The scripts
# run under tests/xvfb-run.sh and drive the real sorvak-style-editor with real
# input events from xdotool. The X server runs no window manager: the
# scripts give the keyboard focus to a window themselves, and wm-close stands
# for the title bar's close box.
#
# Environment (set by CMakeLists.txt): SORVAK_EDITOR, SORVAK_HOST, WM_CLOSE.
# E2E_SHOT_DIR, when set, receives a screenshot at each shot call and on a
# failure (needs ImageMagick's import).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

: "${SORVAK_EDITOR:?the editor binary}" "${SORVAK_HOST:?the sorvak-host binary}" "${WM_CLOSE:?the wm-close binary}"
: "${DISPLAY:?run under tests/xvfb-run.sh}"

# The geometry of the editor window: the pages lie at this offset in the
# client area (QTabWidget's tab row and frame), the right-hand panel with the
# four buttons is 50 wide, the buttons are 40 x 30 at left 5, stacked up from
# the bottom (cancel 38 above it, then 34 apart).
PAGE_X=2
PAGE_Y=24
BUTTON_X=415
# Tabs of the page control, client coordinates of a point on each caption.
TAB_COLOR_X=28 TAB_FONT_X=98 TAB_PAR_X=182 TAB_Y=12

E2E_TMP=$(mktemp -d)
E2E_LOG_DIR=$E2E_TMP
# An empty settings folder: language HUN, the built-in Hungarian texts. The
# style file goes alone into DOC_DIR.
DOC_DIR=$E2E_TMP/doc
mkdir -p "$E2E_TMP/xdg" "$E2E_TMP/run" "$DOC_DIR"
chmod 700 "$E2E_TMP/run"
export XDG_CONFIG_DIRS="$E2E_TMP/xdg" XDG_CONFIG_HOME="$E2E_TMP/xdg" XDG_RUNTIME_DIR="$E2E_TMP/run"

E2E_PIDS=()
WIN=
e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# The X server starts afresh, keyboard map and all, whenever its last client
# leaves; one client stays connected for the whole test.
xprop -root -spy _NET_ACTIVE_WINDOW >"$E2E_TMP/xprop.txt" 2>&1 &
E2E_PIDS+=($!)
# A Hungarian keyboard, so that xdotool types every letter of the names with a
# key of its own. For a letter the map lacks it binds a spare key and takes it
# back at once, and the editor may read the map after that.
keyboard_ready() {
  [ -s "$E2E_TMP/xprop.txt" ] && setxkbmap -layout hu
}

shot() {
  [ -n "${E2E_SHOT_DIR:-}" ] && command -v import >/dev/null || return 0
  mkdir -p "$E2E_SHOT_DIR"
  import -window root "$E2E_SHOT_DIR/$E2E_NAME-$1.png" 2>/dev/null || true
}

# start_bg NAME CMD [ARG...]: starts CMD in the background, its standard
# output in $E2E_TMP/NAME.out and its errors in NAME.err; BG_PID is its
# process id.
start_bg() {
  local name=$1
  shift
  "$@" >"$E2E_TMP/$name.out" 2>"$E2E_TMP/$name.err" &
  BG_PID=$!
  E2E_PIDS+=("$BG_PID")
}

# visible_window TITLE_REGEX: the id of a visible window whose title matches
# (the private X server shows the editor's windows only).
visible_window() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 | grep .
}

no_window() {
  ! visible_window "$1"
}

# visible_popup: a drop-down list of the editor is open (an untitled
# override-redirect window that is no tooltip).
visible_popup() {
  local w
  for w in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
    xwininfo -id "$w" | grep -q 'Override Redirect State: yes' || continue
    xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q TOOLTIP || return 0
  done
  return 1
}

no_popup() {
  ! visible_popup
}

# wait_window TITLE_REGEX PID: waits until the window shows while PID runs;
# sets WIN to it and gives it the keyboard focus (no window manager does).
wait_window() {
  local deadline=$(($(date +%s%N) + E2E_TIMEOUT * 1000000000)) id=
  until id=$(visible_window "$1"); do
    running "$2" || fail "the editor ended before its window showed"
    [ "$(date +%s%N)" -lt "$deadline" ] || fail "no window titled /$1/ within ${E2E_TIMEOUT}s"
    sleep 0.05
  done
  WIN=$id
  focus_window "$WIN"
}

# The colour panel lent to a page: its origin in client coordinates (the
# panel is at (10, 20) of gbColor, which is at (5, 60) of the colour page;
# at (10, 171) of gbFont1, at (5, 60) of the font page).
COLOR_PANEL_X=$((PAGE_X + 15)) COLOR_PANEL_Y=$((PAGE_Y + 80))
FONT_PANEL_X=$((PAGE_X + 15)) FONT_PANEL_Y=$((PAGE_Y + 231))
PANEL_X= PANEL_Y=
use_panel() {
  case $1 in
    color) PANEL_X=$COLOR_PANEL_X PANEL_Y=$COLOR_PANEL_Y ;;
    font) PANEL_X=$FONT_PANEL_X PANEL_Y=$FONT_PANEL_Y ;;
  esac
}

# panel_xy X Y: client coordinates of the point (X, Y) of the panel.
panel_xy() {
  echo $((PANEL_X + $1)) $((PANEL_Y + $2))
}

# click_panel X Y [BUTTON|none]: a click at (X, Y) of the colour panel ("none":
# the pointer only moves there).
click_panel() {
  read -r cx cy < <(panel_xy "$1" "$2")
  if [ "${3:-1}" = none ]; then
    xdotool mousemove --window "$WIN" "$cx" "$cy"
  else
    xdotool mousemove --window "$WIN" "$cx" "$cy" click "${3:-1}"
  fi
}

# Tabs of the colour systems below the notebook (at (132, 94), 170 x 17).
color_system() {
  case $1 in
    rgb) click_panel 156 103 ;;
    defined) click_panel 275 103 ;;
  esac
}

focus_window() {
  xdotool windowfocus --sync "$1"
}

window_height() {
  xdotool getwindowgeometry --shell "$WIN" | sed -n 's/^HEIGHT=//p'
}

# click X Y: a left click at client coordinates (X, Y) of the editor window.
click() {
  xdotool mousemove --window "$WIN" "$1" "$2" click 1
}

# click_page X Y: a click at (X, Y) of the shown page.
click_page() {
  click $((PAGE_X + $1)) $((PAGE_Y + $2))
}

# button ok|cancel|new|delete: clicks that button of the right-hand panel.
button() {
  local bottom offset
  bottom=$(window_height)
  case $1 in
    cancel) offset=38 ;;
    ok) offset=72 ;;
    new) offset=106 ;;
    delete) offset=140 ;;
    *) fail "no button $1" ;;
  esac
  click "$BUTTON_X" $((bottom - offset + 15))
}

# The shown page, told by the window's height: the colour page is 235 high,
# the paragraph page 310, the font page more (it follows its sample line).
page_is() {
  local h
  h=$(window_height)
  case $1 in
    color) [ "$h" -eq 235 ] ;;
    par) [ "$h" -eq 310 ] ;;
    font) [ "$h" -gt 310 ] ;;
  esac
}

# show_page color|font|par: clicks the page's tab and waits until it shows.
show_page() {
  case $1 in
    color) click "$TAB_COLOR_X" "$TAB_Y" ;;
    font) click "$TAB_FONT_X" "$TAB_Y" ;;
    par) click "$TAB_PAR_X" "$TAB_Y" ;;
  esac
  wait_for "the $1 page" page_is "$1"
}

# replace_text X Y TEXT: clicks the one-line box at page coordinates (X, Y),
# selects its whole text and types TEXT over it.
replace_text() {
  click_page "$1" "$2"
  xdotool key --clearmodifiers ctrl+a
  type_text "$3"
}

# close_box: what the title bar's close box does to the editor window.
close_box() {
  "$WM_CLOSE" "$WIN"
}

type_text() {
  xdotool type --delay 20 -- "$1"
}

key() {
  xdotool key --delay 20 "$@"
}

# The identifier box of every page lies at (85, 20) of the page, 40 x 23; a
# click at its left half misses the spin button.
set_id() {
  replace_text 95 31 "$1"
}

# The style name edit of every page: (190, 22), 170 x 20.
set_name() {
  replace_text 250 32 "$1"
}

# answer_question KEY: waits for the deletion question, presses KEY in it
# (alt+i "Igen", alt+n "Nem", Escape) and waits until it is gone.
answer_question() {
  local dialog
  wait_for "the deletion question" visible_window '^Figyelem!$'
  dialog=$(visible_window '^Figyelem!$')
  focus_window "$dialog"
  shot question
  key "$1"
  wait_for "the question to close" no_window '^Figyelem!$'
  focus_window "$WIN"
}

# no_sanitizer_report FILE: the errors a program wrote hold no report of the
# address, leak or undefined-behaviour checkers (a sanitizer build's).
no_sanitizer_report() {
  if grep -qE '==[0-9]+==ERROR: [A-Za-z]+Sanitizer|^SUMMARY: [A-Za-z]+Sanitizer|runtime error: ' "$1"; then
    fail "$(basename "$1") holds a sanitizer report"
  fi
}

# cp1250 TEXT...: the lines in Windows-1250, each followed by CR LF.
cp1250() {
  printf '%s\r\n' "$@" | iconv -f UTF-8 -t CP1250
}

# only_file NAME: DOC_DIR holds the file NAME and nothing else (a save
# through a temporary file leaves none behind).
only_file() {
  local files
  files=$(cd "$DOC_DIR" && ls -A | xargs)
  [ "$files" = "$1" ] || fail "$DOC_DIR holds: $files"
}

# same_bytes EXPECTED ACTUAL: byte-for-byte equality; on a difference shows
# both texts (converted for reading) and fails.
same_bytes() {
  cmp -s "$1" "$2" && return 0
  echo "expected ($1):" >&2
  iconv -f CP1250 -t UTF-8 "$1" | cat -A >&2 || true
  echo "actual ($2):" >&2
  iconv -f CP1250 -t UTF-8 "$2" | cat -A >&2 || true
  fail "$2 differs from the expected text"
}

wait_for "a lasting connection to the X server" keyboard_ready
