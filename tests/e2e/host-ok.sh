#!/usr/bin/env bash
# Host mode under the reference host, ending with OK: the caption names the
# host's document, the font box offers the host's fonts, the edited text comes
# back in STR, the host hears 2011, 2012 and 2013 in this order, and nothing
# is written to disk.
source "$(dirname "$0")/lib.sh"

style=$DOC_DIR/book.sty
cp1250 \
  '[C0]' 'SNAME=Címsor' 'COLOR=$FF' '' \
  '[F0]' 'SNAME=Normál' 'NAME=Arial' 'CHARSET=238' 'SIZE=12' 'COLOR=$0' 'REFCOLOR=$FF0000' \
  'STYLE=[]' 'REFSTYLE=[]' 'BKCOLOR=$FFFFFF' 'SHDWCOLOR=$808080' 'SHDWOFFSX=0' 'SHDWOFFSY=0' '' \
  '[P0]' 'SNAME=Alap' 'FONT=0' 'ALIGN=JUSTIFY' 'LINEGAP=0' 'CHARGAP=1' 'SPBEFORE=0' 'SPAFTER=6' \
  'MARGLEFT=0' 'MARGRIGHT=0' 'FIRSTLEFT=10' 'TABL=' '' >"$style"
cp "$style" "$E2E_TMP/book.orig"

# The script's own process id as the link number keeps parallel runs apart.
start_bg host "$SORVAK_HOST" --link $$ --doc 'Kémia 9' --font Arial --font 'Liberation Serif' \
  --out "$E2E_TMP/back.sty" "$style" -- "$SORVAK_EDITOR"
host=$BG_PID
wait_window '^Stílus szerkesztő - \[Kémia 9\]$' "$host"
wait_for "the font page" page_is font

# Font style 0: the face from the drop-down list of fsName (at (10, 40) of
# gbFont1, 137 wide; its arrow at the right end). The list holds the host's
# two fonts, Arial selected: one down is "Liberation Serif".
click_page 138 112
wait_for "the font list" visible_popup
shot fonts
key Down Return
wait_for "the font list to close" no_popup

# Paragraph style 0: a new name.
show_page par
set_name 'Törzs'
shot paragraph

button ok
finish "$host"
[ "$EXIT_CODE" -eq 0 ] || fail "sorvak-host ended with $EXIT_CODE after OK"

printf '2024 3004 %s\n' 2011 2012 2013 >"$E2E_TMP/expected.out"
cmp -s "$E2E_TMP/expected.out" "$E2E_TMP/host.out" ||
  fail "the host's notifications were not 2011, 2012, 2013: $(cat "$E2E_TMP/host.out")"

cp1250 \
  '[C0]' 'SNAME=Címsor' 'COLOR=$FF' '' \
  '[F0]' 'SNAME=Normál' 'NAME=Liberation Serif' 'CHARSET=238' 'SIZE=12' 'COLOR=$0' 'REFCOLOR=$FF0000' \
  'STYLE=[]' 'REFSTYLE=[]' 'BKCOLOR=$FFFFFF' 'SHDWCOLOR=$808080' 'SHDWOFFSX=0' 'SHDWOFFSY=0' '' \
  '[P0]' 'SNAME=Törzs' 'FONT=0' 'ALIGN=JUSTIFY' 'LINEGAP=0' 'CHARGAP=1' 'SPBEFORE=0' 'SPAFTER=6' \
  'MARGLEFT=0' 'MARGRIGHT=0' 'FIRSTLEFT=10' 'TABL=' '' >"$E2E_TMP/expected.sty"
same_bytes "$E2E_TMP/expected.sty" "$E2E_TMP/back.sty"
# Without a file argument the editor writes nothing to disk.
same_bytes "$E2E_TMP/book.orig" "$style"
only_file book.sty
echo "ok: $E2E_NAME"
