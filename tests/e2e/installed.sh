#!/usr/bin/env bash
# The editor installed into a prefix of its own (cmake --install): started
# without a file it works on the user's default file in XDG_DATA_HOME, which
# OK creates with its folder, and nothing in the prefix changes. Its caption
# is English with the user's settings saying ENG, and with no settings under
# an English locale.
source "$(dirname "$0")/lib.sh"
: "${SORVAK_BUILD_DIR:?the build tree}"

prefix=$E2E_TMP/prefix
cmake --install "$SORVAK_BUILD_DIR" --prefix "$prefix" >/dev/null
editor=$prefix/bin/sorvak-style-editor
listing() {
  (cd "$prefix" && find . -printf '%p %s %T@ %m\n' | sort)
}
listing >"$E2E_TMP/before.txt"
export XDG_DATA_HOME=$E2E_TMP/data

start_bg editor "$editor"
pid=$BG_PID
wait_window '^Stílus szerkesztő$' "$pid"
wait_for "the font page" page_is font
button ok
finish "$pid"
[ "$EXIT_CODE" -eq 0 ] || fail "the editor ended with $EXIT_CODE: $(cat "$E2E_TMP/editor.err")"
[ -f "$XDG_DATA_HOME/sorvak/sorvak2_hun.sty" ] || fail "no $XDG_DATA_HOME/sorvak/sorvak2_hun.sty"
listing >"$E2E_TMP/after.txt"
cmp -s "$E2E_TMP/before.txt" "$E2E_TMP/after.txt" || {
  diff "$E2E_TMP/before.txt" "$E2E_TMP/after.txt" >&2 || true
  fail "the prefix changed"
}

# english_caption HOW: the editor's caption is English; closed with Cancel.
english_caption() {
  wait_window '^Style Editor - \[' "$pid"
  button cancel
  finish "$pid"
}
# The user's own settings say ENG.
mkdir -p "$XDG_CONFIG_HOME/Kestrane"
printf '[Software\\Kestrane\\Sorvak]\nLanguageID=ENG\n' >"$XDG_CONFIG_HOME/Kestrane/Sorvak.conf"
start_bg editor "$editor" "$XDG_DATA_HOME/sorvak/sorvak2_hun.sty"
pid=$BG_PID
english_caption
# No settings, an English locale.
rm "$XDG_CONFIG_HOME/Kestrane/Sorvak.conf"
start_bg editor env -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 "$editor" "$XDG_DATA_HOME/sorvak/sorvak2_hun.sty"
pid=$BG_PID
english_caption
