#!/usr/bin/env bash
# The font sample's menu with real keys and the mouse: Tab reaches the
# sample, the menu key opens its menu and the fix sets the normal text to the
# nearest readable colour, one step that Ctrl+Z and Ctrl+Shift+Z take back
# and bring again; Shift+F10 opens it for the grey view, which writes
# nothing; a right click fixes the active text. The file OK writes must be
# exactly the expected text.
source "$(dirname "$0")/lib.sh"

style=$DOC_DIR/book.sty
cp1250 \
  '[C0]' 'SNAME=Címsor' 'COLOR=$FF' '' \
  '[F0]' 'SNAME=Normál' 'NAME=Arial' 'CHARSET=238' 'SIZE=12' 'COLOR=$777777' 'REFCOLOR=$959595' \
  'STYLE=[]' 'REFSTYLE=[]' 'BKCOLOR=$FFFFFF' 'SHDWCOLOR=$808080' 'SHDWOFFSX=0' 'SHDWOFFSY=0' '' >"$style"

# The sample: at (10, 289) of gbFont1, which is at (5, 60) of the font page.
SAMPLE_X=$((PAGE_X + 15)) SAMPLE_Y=$((PAGE_Y + 349))

# menu_opens: waits for the sample's menu.
menu_opens() {
  wait_for "the sample's menu" visible_popup
}
menu_closes() {
  wait_for "the sample's menu to close" no_popup
}

start_bg editor "$SORVAK_EDITOR" "$style"
editor=$BG_PID
wait_window "^Stílus szerkesztő - \[$style\]\$" "$editor"
wait_for "the font page" page_is font
shot start

# From the number box, where the keyboard starts, past the page's controls
# and the colour panel's (value rows, tabs, strip) to the sample: 16 Tabs.
for _ in $(seq 16); do
  key Tab
done
# The normal text (#777777, 4.48:1 on white) to the nearest readable
# colour: #767676, 4.54:1. Undone and redone.
key Menu
menu_opens
shot menu
key Down Return
menu_closes
key ctrl+z
key ctrl+shift+z
# The grey view: the second entry's submenu, its last entry. The sample
# shows it; the style is not touched.
key shift+F10
menu_opens
key Down Down Right
key Down Down Down Down Return
menu_closes
shot grey

# The active text, chosen with its radio button (at (8, 98) of gbFont1), by
# a right click on the sample.
click_page 15 160
xdotool mousemove --window "$WIN" $((SAMPLE_X + 100)) $((SAMPLE_Y + 8)) click 3
menu_opens
key Down Return
menu_closes
shot fixed

button ok
finish "$editor"
no_sanitizer_report "$E2E_TMP/editor.err"
[ "$EXIT_CODE" -eq 0 ] || fail "the editor ended with $EXIT_CODE after OK"

cp1250 \
  '[C0]' 'SNAME=Címsor' 'COLOR=$FF' '' \
  '[F0]' 'SNAME=Normál' 'NAME=Arial' 'CHARSET=238' 'SIZE=12' 'COLOR=$767676' 'REFCOLOR=$767676' \
  'STYLE=[]' 'REFSTYLE=[]' 'BKCOLOR=$FFFFFF' 'SHDWCOLOR=$808080' 'SHDWOFFSX=0' 'SHDWOFFSY=0' '' \
  >"$E2E_TMP/expected.sty"
same_bytes "$E2E_TMP/expected.sty" "$style"
only_file book.sty
echo "ok: $E2E_NAME"
