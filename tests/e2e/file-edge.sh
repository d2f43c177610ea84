#!/usr/bin/env bash
# The real editor at the file's edge: a second editor of the same file sees
# the first one's lock and views only; another program's append is not
# written over without a question; a file name that is not UTF-8 is opened
# and saved as the very file it names.
source "$(dirname "$0")/lib.sh"

style=$DOC_DIR/book.sty
cp1250 '[C0]' 'SNAME=Címsor' 'COLOR=$FF' '' >"$style"

start_bg first "$SORVAK_EDITOR" "$style"
first=$BG_PID
wait_window "^Stílus szerkesztő - \[$style\]\$" "$first"
first_win=$WIN
[ -f "$DOC_DIR/.book.sty.lock" ] || fail "the first editor took no lock"
grep -q "^pid=$first\$" "$DOC_DIR/.book.sty.lock" || fail "the lock does not name the first editor"

# The second editor: the question names the holder; "Nem" opens for viewing.
start_bg second "$SORVAK_EDITOR" "$style"
second=$BG_PID
wait_for "the lock question" visible_window '^Figyelem!$'
focus_window "$(visible_window '^Figyelem!$')"
shot lock-question
key alt+n
wait_for "the question to close" no_window '^Figyelem!$'
wait_window "^Stílus szerkesztő - \[$style \(csak megtekintésre\)\]\$" "$second"
# OK says why nothing can be written, and the window stays.
button ok
wait_for "the error report" visible_window '^Stílus szerkesztő$'
focus_window "$(visible_window '^Stílus szerkesztő$')"
shot lock-error
key Return
wait_for "the error report to close" no_window '^Stílus szerkesztő$'
running "$second" || fail "the second editor ended at OK"
focus_window "$WIN"
button cancel
finish "$second"
[ "$EXIT_CODE" -eq 0 ] || fail "the second editor ended with $EXIT_CODE"

# Another program appends a style: OK asks; "Nem" keeps it, "Igen" writes.
WIN=$first_win
focus_window "$WIN"
cp1250 '[C9]' 'SNAME=Más' 'COLOR=$FF00' '' >>"$style"
button ok
answer_question alt+n
running "$first" || fail "the editor ended after Nem"
grep -q 'C9' "$style" || fail "the other program's style was written over"
button ok
# "Igen" writes and ends the editor: its window is gone with the question.
wait_for "the question" visible_window '^Figyelem!$'
focus_window "$(visible_window '^Figyelem!$')"
key alt+i
finish "$first"
[ "$EXIT_CODE" -eq 0 ] || fail "the editor ended with $EXIT_CODE after OK"
cp1250 '[C0]' 'SNAME=Címsor' 'COLOR=$FF' '' >"$E2E_TMP/expected.sty"
same_bytes "$E2E_TMP/expected.sty" "$style"
only_file book.sty

# A name that is not UTF-8 (Latin-1 'é').
rm "$style"
odd=$DOC_DIR/$(printf 'caf\351.sty')
cp1250 '[C0]' 'SNAME=Régi' 'COLOR=$FF' '' >"$odd"
start_bg odd "$SORVAK_EDITOR" "$odd"
wait_window '^Stílus szerkesztő - \[.*/caf\\xe9\.sty\]$' "$BG_PID"
show_page color
set_name 'Új'
button ok
finish "$BG_PID"
[ "$EXIT_CODE" -eq 0 ] || fail "the editor ended with $EXIT_CODE on the odd name"
cp1250 '[C0]' 'SNAME=Új' 'COLOR=$FF' '' >"$E2E_TMP/expected.sty"
same_bytes "$E2E_TMP/expected.sty" "$odd"
only_file "$(printf 'caf\351.sty')"
echo "ok: $E2E_NAME"
