#!/usr/bin/env bash
# Faults once met with real input, each ending in a file compared with what
# it must hold: the Up key in the defined-colours list passes over the system
# colours' header (it used to choose the entry below the header again at
# every press), and a font too large for the screen leaves the window within
# the screen with Cancel in reach.
source "$(dirname "$0")/lib.sh"

style=$DOC_DIR/book.sty
cp1250 \
  '[C0]' 'SNAME=Egy' 'COLOR=$FF' '' \
  '[C1]' 'SNAME=Kettő' 'COLOR=$FF00' '' \
  '[C2]' 'SNAME=Három' 'COLOR=$FF0000' '' \
  '[F0]' 'SNAME=Normál' 'NAME=Arial' 'CHARSET=238' 'SIZE=12' 'COLOR=$80000005' 'REFCOLOR=$FF0000' \
  'STYLE=[]' 'REFSTYLE=[]' 'BKCOLOR=$FFFFFF' 'SHDWCOLOR=$808080' 'SHDWOFFSX=0' 'SHDWOFFSY=0' '' >"$style"
cp "$style" "$E2E_TMP/book.orig"

# section_value SECTION KEY: the value of KEY in [SECTION] of the style file.
section_value() {
  iconv -f CP1250 -t UTF-8 "$style" | tr -d '\r' | sed -n "/^\\[$1\\]\$/,/^\$/p" | sed -n "s/^$2=//p"
}

# 1. The list: the normal colour, "Ablak alap", shows on the defined-colours
# tab of the font page's panel. Open the list with a click, close it with
# Escape, then Up three times: C2, C1, C0 (entries 0 own colour, 1 header,
# 2-4 C0-C2, 5 header, 6 "Ablak alap").
start_bg editor "$SORVAK_EDITOR" "$style"
pid=$BG_PID
wait_window " - \\[$style\\]\$" "$pid"
wait_for "the font page" page_is font
use_panel font
# The list lies at (8, 65) of the notebook, which is at (132, 0) of the panel.
click_panel 200 76
wait_for "the open list" visible_popup
key Escape
wait_for "the list to close" no_popup
key Up Up Up
shot list
button ok
finish "$pid"
[ "$EXIT_CODE" -eq 0 ] || fail "the editor ended with $EXIT_CODE"
[ "$(section_value F0 COLOR)" = '$FFFFFFFF' ] || fail "F0 COLOR is $(section_value F0 COLOR), not C0 (\$FFFFFFFF)"

# 2. A font size of 999: the window stays within the screen, and Cancel,
# placed from the window's bottom, still ends the editor without saving.
cp "$style" "$E2E_TMP/book.saved"
start_bg editor "$SORVAK_EDITOR" "$style"
pid=$BG_PID
wait_window " - \\[$style\\]\$" "$pid"
wait_for "the font page" page_is font
before=$(window_height)
replace_text 330 112 999
wait_for "the window to grow" test "$(window_height)" -gt "$before"
screen_height=$(xdotool getdisplaygeometry | cut -d' ' -f2)
height=$(window_height)
[ "$height" -le $((screen_height - 48)) ] || fail "the window is $height high on a screen of $screen_height"
eval "$(xdotool getwindowgeometry --shell "$WIN")"
[ "$Y" -ge 0 ] && [ $((Y + height)) -le "$screen_height" ] || fail "the window runs off the screen at y $Y"
shot huge
button cancel
finish "$pid"
cmp -s "$style" "$E2E_TMP/book.saved" || fail "Cancel changed the style file"
