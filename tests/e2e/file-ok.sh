#!/usr/bin/env bash
# File mode, a whole editing run ending with OK: a font's size, a paragraph's
# alignment, a colour style's name, a new colour style and a deleted one whose
# followers move up; the file written must be exactly the expected text.
source "$(dirname "$0")/lib.sh"

style=$DOC_DIR/book.sty
cp1250 \
  '[C0]' 'SNAME=Címsor' 'COLOR=$FF' '' \
  '[C1]' 'SNAME=Kék' 'COLOR=$FF0000' '' \
  '[C2]' 'SNAME=Zöld' 'COLOR=$FF00' '' \
  '[F0]' 'SNAME=Normál' 'NAME=Times New Roman' 'CHARSET=238' 'SIZE=12' 'COLOR=$0' 'REFCOLOR=$FF0000' \
  'STYLE=[]' 'REFSTYLE=[UNDERLINE]' 'BKCOLOR=$FFFFFF' 'SHDWCOLOR=$808080' 'SHDWOFFSX=0' 'SHDWOFFSY=0' '' \
  '[F1]' 'SNAME=Kiemelt' 'NAME=Arial' 'CHARSET=238' 'SIZE=10' 'COLOR=$FF' 'REFCOLOR=$FF0000' \
  'STYLE=[BOLD]' 'REFSTYLE=[BOLD]' 'BKCOLOR=$FFFFFF' 'SHDWCOLOR=$808080' 'SHDWOFFSX=1' 'SHDWOFFSY=1' '' \
  '[P0]' 'SNAME=Alap' 'FONT=0' 'ALIGN=JUSTIFY' 'LINEGAP=0' 'CHARGAP=1' 'SPBEFORE=0' 'SPAFTER=6' \
  'MARGLEFT=0' 'MARGRIGHT=0' 'FIRSTLEFT=10' 'TABL=' '' \
  '[P1]' 'SNAME=Idézet' 'FONT=1' 'ALIGN=LEFT' 'LINEGAP=0' 'CHARGAP=1' 'SPBEFORE=3' 'SPAFTER=3' \
  'MARGLEFT=20' 'MARGRIGHT=20' 'FIRSTLEFT=0' 'TABL=40,80' '' >"$style"

start_bg editor "$SORVAK_EDITOR" "$style"
editor=$BG_PID
wait_window "^Stílus szerkesztő - \[$style\]\$" "$editor"
# The window icon comes just after the first paint.
wait_for "the window icon" bash -c "xprop -id $WIN _NET_WM_ICON | grep -q 'Icon (48 x 48)'"
# The window opens on the font page, style 0.
wait_for "the font page" page_is font
shot start

# Font style 0: size 12 -> 14 (fsSize at (318, 40) of gbFont1, which is at (5, 60)).
replace_text 330 112 14

# Paragraph style 1: alignment "Balra" -> "Középre", chosen in the drop-down
# list of psAlign (at (242, 20) of gbPar3, which is at (5, 148)).
show_page par
set_id 1
click_page 300 179
wait_for "the alignment list" visible_popup
key Down Return
wait_for "the alignment list to close" no_popup
shot paragraph

# Colour styles: rename 2, create 5 (the name edit gets the focus), delete 1
# and let the later ones move up.
show_page color
set_id 2
set_name 'Fűzöld'
set_id 5
button new
type_text 'Új szín'
set_id 1
button delete
answer_question alt+i
shot colors

button ok
finish "$editor"
[ "$EXIT_CODE" -eq 0 ] || fail "the editor ended with $EXIT_CODE after OK"

cp1250 \
  '[C0]' 'SNAME=Címsor' 'COLOR=$FF' '' \
  '[C1]' 'SNAME=Fűzöld' 'COLOR=$FF00' '' \
  '[C4]' 'SNAME=Új szín' 'COLOR=$0' '' \
  '[F0]' 'SNAME=Normál' 'NAME=Times New Roman' 'CHARSET=238' 'SIZE=14' 'COLOR=$0' 'REFCOLOR=$FF0000' \
  'STYLE=[]' 'REFSTYLE=[UNDERLINE]' 'BKCOLOR=$FFFFFF' 'SHDWCOLOR=$808080' 'SHDWOFFSX=0' 'SHDWOFFSY=0' '' \
  '[F1]' 'SNAME=Kiemelt' 'NAME=Arial' 'CHARSET=238' 'SIZE=10' 'COLOR=$FF' 'REFCOLOR=$FF0000' \
  'STYLE=[BOLD]' 'REFSTYLE=[BOLD]' 'BKCOLOR=$FFFFFF' 'SHDWCOLOR=$808080' 'SHDWOFFSX=1' 'SHDWOFFSY=1' '' \
  '[P0]' 'SNAME=Alap' 'FONT=0' 'ALIGN=JUSTIFY' 'LINEGAP=0' 'CHARGAP=1' 'SPBEFORE=0' 'SPAFTER=6' \
  'MARGLEFT=0' 'MARGRIGHT=0' 'FIRSTLEFT=10' 'TABL=' '' \
  '[P1]' 'SNAME=Idézet' 'FONT=1' 'ALIGN=CENTER' 'LINEGAP=0' 'CHARGAP=1' 'SPBEFORE=3' 'SPAFTER=3' \
  'MARGLEFT=20' 'MARGRIGHT=20' 'FIRSTLEFT=0' 'TABL=40,80' '' >"$E2E_TMP/expected.sty"
same_bytes "$E2E_TMP/expected.sty" "$style"
only_file book.sty
echo "ok: $E2E_NAME"
