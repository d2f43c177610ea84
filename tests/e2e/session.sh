#!/usr/bin/env bash
# A whole editing session in file mode, ending with OK: on the colour page a
# value edit, the colour field, a track bar, a base colour, the pipette over a
# patch of known colour, copy and paste on the sample strip, a new style and
# a deleted one; on the font page the face, size, bold and three colours (a
# value edit, a defined colour, a paste from the menu); on the paragraph page
# a number box, the alignment and the tabs. The file written must be exactly
# session-expected.sty, and the editor must report no error of the address,
# leak or undefined-behaviour checkers of a sanitizer build.
source "$(dirname "$0")/lib.sh"
: "${SOLID_WINDOW:?the solid-window binary}"
here=$(dirname "$0")

# The value rows lie at (154, 5 + 30 * row) of the panel (the notebook at
# 132, the edit at 22 in it, 43 x 23); a click at the left half misses the
# spin button.
set_value_row() {
  read -r cx cy < <(panel_xy 160 $((16 + 30 * $1)))
  xdotool mousemove --window "$WIN" "$cx" "$cy" click 1
  key ctrl+a
  type_text "$2"
  # Leaving the edit lets it settle its value.
  key Tab
}

# The sample strip at (2, 95) of the panel, 99 x 15.
sample_dblclick() {
  read -r cx cy < <(panel_xy 50 102)
  xdotool mousemove --window "$WIN" "$cx" "$cy"
  [ $# -eq 0 ] || xdotool keydown "$1"
  xdotool click --repeat 2 --delay 80 1
  [ $# -eq 0 ] || xdotool keyup "$1"
}

# sample_menu KEY...: opens the strip's menu with a right click and walks it
# with the keys.
sample_menu() {
  click_panel 50 102 3
  wait_for "the sample strip's menu" visible_popup
  key "$@"
  wait_for "the menu to close" no_popup
}

clipboard() {
  xclip -o -selection clipboard 2>/dev/null
}

clipboard_is() {
  [ "$(clipboard)" = "$1" ]
}

# offer_clipboard TEXT: xclip owns the clipboard with TEXT until another
# program takes it.
offer_clipboard() {
  printf '%s' "$1" >"$E2E_TMP/offer.txt"
  start_bg xclip xclip -quiet -selection clipboard -i "$E2E_TMP/offer.txt"
  wait_for "xclip to offer $1" clipboard_is "$1"
}

# A patch of #3366CC at the top left of the screen, away from the editor
# that shows in the middle, for the pipette.
PATCH_X=20 PATCH_Y=20
start_bg patch "$SOLID_WINDOW" "$PATCH_X" "$PATCH_Y" 100 100 3366CC
wait_for "the colour patch" test -s "$E2E_TMP/patch.out"

style=$DOC_DIR/session.sty
cp "$here/session-input.sty" "$style"
start_bg editor "$SORVAK_EDITOR" "$style"
editor=$BG_PID
wait_window "^Stílus szerkesztő - \[$style\]\$" "$editor"
wait_for "the font page" page_is font
shot start

# ---- Colour page
show_page color
use_panel color
# Colour 0 ($FF): green 128 in its value edit.
set_value_row 1 128
# Colour 1: the colour field at (61, 40), hue 8 + 225 * 61 / 122 = 120,
# luminance 226 - 218 * 40 / 85 = 124 (the field lies at (2, 2) of the panel).
set_id 1
click_panel 63 42
# Colour 2 ($FF00): a click on red's track bar (at (202, 5) of the panel,
# 95 wide) right of the handle moves it a page (10), two Right keys one step
# each; and a new name.
set_id 2
click_panel 260 16
key Right Right
set_name 'Fűzöld'
# Colour 3: the olive base colour, the second of the lower row (the shapes
# at (8 + 19 * column, 34) of the notebook, 17 x 12).
set_id 3
color_system defined
click_panel $((132 + 8 + 19 + 8)) $((34 + 6))
color_system rgb
shot colors-base
# Colour 4 goes; "Nem": the later styles keep their numbers.
set_id 4
button delete
answer_question alt+n
# Colour 5 is new; its colour comes from the pipette held over the patch.
set_id 5
button new
type_text 'Új szín'
read -r cx cy < <(panel_xy 114 101)
xdotool mousemove --window "$WIN" "$cx" "$cy" mousedown 1 sleep 0.3 \
  mousemove $((PATCH_X + 50)) $((PATCH_Y + 50)) sleep 0.3 \
  mousemove $((PATCH_X + 40)) $((PATCH_Y + 60)) sleep 0.3 mouseup 1
shot colors-pipette
# A double click on the strip copies the hexadecimal code; a double click
# with Ctrl on colour 6 pastes it.
sample_dblclick
wait_for "the copied code" clipboard_is '$CC6633'
set_id 6
sample_dblclick ctrl
# The menu copies colour 0 as a decimal number ($80FF).
set_id 0
sample_menu Down Right Return
wait_for "the copied number" clipboard_is 33023
shot colors

# ---- Font page, style 0
show_page font
use_panel font
# The face from the drop-down list of fsName (at (10, 40) of gbFont1, its
# arrow at the right end): typing goes to the list's entry with that name.
click_page 138 112
wait_for "the font list" visible_popup
type_text 'Liberation Mono'
key Return
wait_for "the font list to close" no_popup
# Size 12 -> 14 (fsSize at (318, 40) of gbFont1), bold (cbBold at (81, 74));
# the active style keeps holding the normal one, so it turns bold too.
replace_text 330 112 14
click_page 93 143
# The normal colour ("Normál", rbFontCol1 at (8, 74)): red 200.
click_page 20 143
set_value_row 0 200
# The background ("Háttér", rbFontCol4 at (8, 146)): colour style 2 from the
# defined colours (coDefColors at (8, 65) of the notebook). The keys walk
# "Egyedi szín", then past the book's heading to C0, C1 and C2.
click_page 20 215
color_system defined
click_panel $((132 + 70)) 76
wait_for "the defined colours" visible_popup
key Down Down Down Down Return
wait_for "the defined colours to close" no_popup
color_system rgb
# The shadow ("Árnyék", rbFontCol3 at (8, 122)): pasted from the menu.
click_page 20 191
offer_clipboard '$123456'
sample_menu Down Down Return
shot fonts

# ---- Paragraph page, style 1
show_page par
set_id 1
# Space before 3 -> 8 (psSpBefore at (85, 20) of gbPar1, which is at (5, 60)).
replace_text 100 91 8
# Alignment "Balra" -> "Jobbra" (psAlign at (242, 20) of gbPar3, at (5, 148)).
click_page 300 179
wait_for "the alignment list" visible_popup
key Down Down Return
wait_for "the alignment list to close" no_popup
# Tabs (psTabs at (242, 91) of gbPar3).
replace_text 300 249 '30,60,90'
key Tab
shot paragraphs

button ok
finish "$editor"
no_sanitizer_report "$E2E_TMP/editor.err"
[ "$EXIT_CODE" -eq 0 ] || fail "the editor ended with $EXIT_CODE after OK"
same_bytes "$here/session-expected.sty" "$style"
only_file session.sty
echo "ok: $E2E_NAME"
