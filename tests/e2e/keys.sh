#!/usr/bin/env bash
# The keyboard habits of a desktop editor with real keys: Escape is Cancel
# (and only closes a drop-down list that is open), Tab passes over what the
# "not defined" note covers, and the window keeps its top edge from page to
# page. And what the command line is answered with before any window: --help
# in the user's language, an unknown option of either form.
source "$(dirname "$0")/lib.sh"

style=$DOC_DIR/book.sty
cp1250 \
  '[C0]' 'SNAME=Címsor' 'COLOR=$FF' '' \
  '[F0]' 'SNAME=Normál' 'NAME=Arial' 'CHARSET=238' 'SIZE=12' 'COLOR=$0' 'REFCOLOR=$FF0000' \
  'STYLE=[]' 'REFSTYLE=[]' 'BKCOLOR=$FFFFFF' 'SHDWCOLOR=$808080' 'SHDWOFFSX=0' 'SHDWOFFSY=0' '' >"$style"
cp "$style" "$E2E_TMP/book.orig"

# window_top: the window's top edge on the screen.
window_top() {
  xdotool getwindowgeometry --shell "$WIN" | sed -n 's/^Y=//p'
}

# 1. --help in Hungarian without a language chosen; in English for an English
# locale, from the language file beside the built editor.
"$SORVAK_EDITOR" --help >"$E2E_TMP/help.txt"
[ "$(head -n1 "$E2E_TMP/help.txt")" = 'Használat: sorvak-style-editor [FÁJL.sty]' ] ||
  fail "--help began with: $(head -n1 "$E2E_TMP/help.txt")"
LC_ALL=en_US.UTF-8 "$SORVAK_EDITOR" --help >"$E2E_TMP/help.txt"
[ "$(head -n1 "$E2E_TMP/help.txt")" = 'Usage: sorvak-style-editor [FILE.sty]' ] ||
  fail "--help in English began with: $(head -n1 "$E2E_TMP/help.txt")"

# 2. An unknown option, with one dash or two: the same words on standard
# error, exit code 2, and the editor ends by itself (a message box would wait
# for a click).
for option in -x --bogus; do
  start_bg unknown "$SORVAK_EDITOR" "$option" "$style"
  finish "$BG_PID"
  [ "$EXIT_CODE" -eq 2 ] || fail "$option: exit code $EXIT_CODE"
  printf "sorvak-style-editor: unknown option '%s'\nTry 'sorvak-style-editor --help'.\n" "$option" >"$E2E_TMP/expected.err"
  cmp -s "$E2E_TMP/expected.err" "$E2E_TMP/unknown.err" || fail "$option: standard error was: $(cat "$E2E_TMP/unknown.err")"
  no_window 'Stílus szerkesztő' || fail "$option: a window showed"
done
rm -f "$E2E_TMP/unknown.err" "$E2E_TMP/expected.err"

# 3. Escape: with a drop-down list open it closes the list alone; then it is
# Cancel: the edit made is not written, and the exit code is 0.
start_bg editor "$SORVAK_EDITOR" "$style"
pid=$BG_PID
wait_window "^Stílus szerkesztő - \\[$style\\]\$" "$pid"
wait_for "the font page" page_is font
set_name 'Változott'
# The character set list (coCharset at (155, 40) of gbFont1, at (5, 60)).
click_page 200 112
wait_for "the character set list" visible_popup
key Escape
wait_for "the list to close" no_popup
running "$pid" || fail "Escape in the open list ended the editor"
key Escape
finish "$pid"
[ "$EXIT_CODE" -eq 0 ] || fail "the editor ended with $EXIT_CODE after Escape"
same_bytes "$E2E_TMP/book.orig" "$style"
only_file book.sty

# 4. Font style 5 is not defined: the note covers the page, and Tab goes
# round the number box, the "new style" button, OK, Cancel and the page tabs
# only. Five Tabs come back to the number box, the sixth reaches "new
# style", whose Enter makes the style and puts the keyboard in its name.
# Meanwhile the window keeps its top edge from page to page.
start_bg editor "$SORVAK_EDITOR" "$style"
pid=$BG_PID
wait_window "^Stílus szerkesztő - \\[$style\\]\$" "$pid"
wait_for "the font page" page_is font
top=$(window_top)
for page in color par font; do
  show_page "$page"
  [ "$(window_top)" -eq "$top" ] || fail "the window's top went from $top to $(window_top) on the $page page"
done
set_id 5
shot note
key Tab Tab Tab Tab Tab Tab Return
type_text 'Új'
shot defined
button ok
finish "$pid"
[ "$EXIT_CODE" -eq 0 ] || fail "the editor ended with $EXIT_CODE after OK"
cp1250 \
  '[C0]' 'SNAME=Címsor' 'COLOR=$FF' '' \
  '[F0]' 'SNAME=Normál' 'NAME=Arial' 'CHARSET=238' 'SIZE=12' 'COLOR=$0' 'REFCOLOR=$FF0000' \
  'STYLE=[]' 'REFSTYLE=[]' 'BKCOLOR=$FFFFFF' 'SHDWCOLOR=$808080' 'SHDWOFFSX=0' 'SHDWOFFSY=0' '' \
  '[F5]' 'SNAME=Új' 'NAME=Times New Roman' 'CHARSET=1' 'SIZE=10' 'COLOR=$0' 'REFCOLOR=$FF0000' \
  'STYLE=[]' 'REFSTYLE=[]' 'BKCOLOR=$FFFFFF' 'SHDWCOLOR=$808080' 'SHDWOFFSX=0' 'SHDWOFFSY=0' '' \
  >"$E2E_TMP/expected.sty"
same_bytes "$E2E_TMP/expected.sty" "$style"
only_file book.sty
echo "ok: $E2E_NAME"
