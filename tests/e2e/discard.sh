#!/usr/bin/env bash
# discard.sh file|host cancel|close: an editing run left with Cancel or with
# the close box. Nothing is written: the style file keeps its bytes, and in
# host mode STR holds the text as the editor took it at start-up (without the
# font list) and the host hears nothing.
source "$(dirname "$0")/lib.sh"
mode=$1 how=$2
E2E_NAME+="-$mode-$how"

style=$DOC_DIR/book.sty
cp1250 \
  '[C0]' 'SNAME=Címsor' 'COLOR=$FF' '' \
  '[F0]' 'SNAME=Normál' 'NAME=Arial' 'CHARSET=238' 'SIZE=12' 'COLOR=$0' 'REFCOLOR=$FF0000' \
  'STYLE=[]' 'REFSTYLE=[]' 'BKCOLOR=$FFFFFF' 'SHDWCOLOR=$808080' 'SHDWOFFSX=0' 'SHDWOFFSY=0' '' \
  '[F1]' 'SNAME=Kiemelt' 'NAME=Arial' 'CHARSET=238' 'SIZE=10' 'COLOR=$FF' 'REFCOLOR=$FF0000' \
  'STYLE=[BOLD]' 'REFSTYLE=[BOLD]' 'BKCOLOR=$FFFFFF' 'SHDWCOLOR=$808080' 'SHDWOFFSX=1' 'SHDWOFFSY=1' '' >"$style"
cp "$style" "$E2E_TMP/book.orig"

case $mode in
  file)
    start_bg editor "$SORVAK_EDITOR" "$style"
    title="^Stílus szerkesztő - \\[$style\\]\$"
    ;;
  host)
    start_bg editor "$SORVAK_HOST" --link $$ --doc 'Fizika 7' --font Arial \
      --out "$E2E_TMP/back.sty" "$style" -- "$SORVAK_EDITOR"
    title='^Stílus szerkesztő - \[Fizika 7\]$'
    ;;
  *) fail "no mode $mode" ;;
esac
pid=$BG_PID
wait_window "$title" "$pid"
wait_for "the font page" page_is font

# Edits that OK would save: font style 0 renamed and resized, font style 1
# deleted (the last one: no question), a new colour style 3.
set_name 'Változott'
replace_text 330 112 20
set_id 1
button delete
show_page color
set_id 3
button new
type_text 'Lila'
shot edited

case $how in
  cancel) button cancel ;;
  close) close_box ;;
  *) fail "no way $how" ;;
esac
finish "$pid"
[ "$EXIT_CODE" -eq 0 ] || fail "ended with $EXIT_CODE after $how"

same_bytes "$E2E_TMP/book.orig" "$style"
if [ "$mode" = host ]; then
  [ ! -s "$E2E_TMP/editor.out" ] || fail "the host heard: $(cat "$E2E_TMP/editor.out")"
  # STR as the editor wrote it back at start-up: the style text alone, which
  # is the file's text, byte for byte.
  same_bytes "$E2E_TMP/book.orig" "$E2E_TMP/back.sty"
fi
# Nothing else was written beside the style file.
only_file book.sty
echo "ok: $E2E_NAME"
