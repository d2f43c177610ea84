#!/usr/bin/env bash
# Undo and redo with real keys and the mouse: typing into a number box and a
# name is one step each, a drag on the colour field one step undone from the
# page's menu, a new style with its name two, a delete whose followers move
# up comes back whole, and a redo from another page switches to the page of
# its change. The file OK writes must be exactly the expected text.
source "$(dirname "$0")/lib.sh"

style=$DOC_DIR/book.sty
cp1250 \
  '[C0]' 'SNAME=Címsor' 'COLOR=$FF' '' \
  '[C1]' 'SNAME=Kék' 'COLOR=$FF0000' '' \
  '[C2]' 'SNAME=Zöld' 'COLOR=$FF00' '' \
  '[F0]' 'SNAME=Normál' 'NAME=Times New Roman' 'CHARSET=238' 'SIZE=12' 'COLOR=$0' 'REFCOLOR=$FF0000' \
  'STYLE=[]' 'REFSTYLE=[UNDERLINE]' 'BKCOLOR=$FFFFFF' 'SHDWCOLOR=$808080' 'SHDWOFFSX=0' 'SHDWOFFSY=0' '' \
  '[P0]' 'SNAME=Alap' 'FONT=0' 'ALIGN=JUSTIFY' 'LINEGAP=0' 'CHARGAP=1' 'SPBEFORE=0' 'SPAFTER=6' \
  'MARGLEFT=0' 'MARGRIGHT=0' 'FIRSTLEFT=10' 'TABL=' '' >"$style"

# page_menu X Y: a right click at (X, Y) of the shown page, where no control
# stands, opens the page's menu.
page_menu() {
  xdotool mousemove --window "$WIN" $((PAGE_X + $1)) $((PAGE_Y + $2)) click 3
  wait_for "the page's menu" visible_popup
}

start_bg editor "$SORVAK_EDITOR" "$style"
editor=$BG_PID
wait_window "^Stílus szerkesztő - \[$style\]\$" "$editor"
wait_for "the font page" page_is font
shot start

# Font style 0: size 12 -> 14, typed (fsSize at (318, 40) of gbFont1, at
# (5, 60)); undone, redone; then 16 typed and undone: 14 stays.
replace_text 330 112 14
key ctrl+z
key ctrl+shift+z
replace_text 330 112 16
key ctrl+z
shot font

# Colour style 2: a new name, undone with Ctrl+Z, redone with Ctrl+Y.
show_page color
use_panel color
set_id 2
set_name 'Fűzöld'
key ctrl+z ctrl+y
# Colour style 0: a drag on the colour field (at (2, 2) of the panel),
# undone from the page's menu, right of the groups: the colour is as it was.
set_id 0
read -r fx fy < <(panel_xy 20 20)
xdotool mousemove --window "$WIN" "$fx" "$fy" mousedown 1 sleep 0.1 \
  mousemove_relative 20 10 sleep 0.1 mousemove_relative 20 15 sleep 0.1 mouseup 1
page_menu 380 120
shot menu
key Down Return
wait_for "the menu to close" no_popup
# Colour style 5: made and named, both undone.
set_id 5
button new
type_text 'Új szín'
key ctrl+z ctrl+z
# Colour style 1 goes and the later ones move up; the undo brings it back,
# and a redo from the font page shows the colour page again.
set_id 1
button delete
answer_question alt+i
key ctrl+z
show_page font
key ctrl+y
wait_for "the colour page after the redo" page_is color
shot colors

button ok
finish "$editor"
no_sanitizer_report "$E2E_TMP/editor.err"
[ "$EXIT_CODE" -eq 0 ] || fail "the editor ended with $EXIT_CODE after OK"

cp1250 \
  '[C0]' 'SNAME=Címsor' 'COLOR=$FF' '' \
  '[C1]' 'SNAME=Fűzöld' 'COLOR=$FF00' '' \
  '[F0]' 'SNAME=Normál' 'NAME=Times New Roman' 'CHARSET=238' 'SIZE=14' 'COLOR=$0' 'REFCOLOR=$FF0000' \
  'STYLE=[]' 'REFSTYLE=[UNDERLINE]' 'BKCOLOR=$FFFFFF' 'SHDWCOLOR=$808080' 'SHDWOFFSX=0' 'SHDWOFFSY=0' '' \
  '[P0]' 'SNAME=Alap' 'FONT=0' 'ALIGN=JUSTIFY' 'LINEGAP=0' 'CHARGAP=1' 'SPBEFORE=0' 'SPAFTER=6' \
  'MARGLEFT=0' 'MARGRIGHT=0' 'FIRSTLEFT=10' 'TABL=' '' >"$E2E_TMP/expected.sty"
same_bytes "$E2E_TMP/expected.sty" "$style"
only_file book.sty
echo "ok: $E2E_NAME"
