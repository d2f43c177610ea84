#!/usr/bin/env bash
# The editor on a real Wayland compositor: sway's headless backend, driven
# from the keyboard with wtype, the clipboard read and filled with
# wl-copy/wl-paste, and the pipette answered by the stand-in portal
# (fake-portal) on a private session bus. Each session ends in a file
# compared byte for byte, or in a file left as it was.
#
# sway refuses to run as root, so as root the whole test runs again as
# nobody. It exits 77 (skipped) with the reason where the compositor cannot
# start here.
#
# Environment (set by CMakeLists.txt): SORVAK_EDITOR, FAKE_PORTAL,
# SESSION_BUS_CONF; E2E_SHOT_DIR, when set, receives grim's screenshots.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
: "${SORVAK_EDITOR:?the editor binary}" "${FAKE_PORTAL:?the fake-portal binary}" "${SESSION_BUS_CONF:?the bus configuration}"
HERE=$(cd "$(dirname "$0")" && pwd)

skip() {
  echo "SKIP (wayland): $*"
  exit 77
}

if [ "${1:-}" != --inner ]; then
  for tool in sway swaymsg wtype wl-copy wl-paste dbus-run-session convert; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
  done
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  chmod 755 "$tmp"
  mkdir -m 700 "$tmp/run"
  mkdir "$tmp/doc" "$tmp/work"
  as_user=()
  if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || skip "setpriv is missing, and sway does not run as root"
    chown nobody:nogroup "$tmp/run" "$tmp/doc" "$tmp/work"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  # A clean environment: no display of the caller's reaches the test.
  rc=0
  "${as_user[@]}" env -i PATH="$PATH" HOME="$tmp/doc" LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$tmp/run" \
    XDG_CONFIG_HOME="$tmp/doc" XDG_CONFIG_DIRS="$tmp/doc" E2E_SHOT_DIR="${E2E_SHOT_DIR:-}" \
    SORVAK_EDITOR="$SORVAK_EDITOR" FAKE_PORTAL="$FAKE_PORTAL" SESSION_BUS_CONF="$SESSION_BUS_CONF" \
    dbus-run-session --config-file="$SESSION_BUS_CONF" -- bash "$0" --inner "$tmp" || rc=$?
  exit "$rc"
fi

# --- From here on: the unprivileged user, on the private session bus.
TMP=$2/work
DOC_DIR=$2/doc
E2E_LOG_DIR=$TMP
PIDS=()
cleanup() {
  local pid
  for pid in "${PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap cleanup EXIT

shot() {
  [ -n "${E2E_SHOT_DIR:-}" ] && [ -n "${WAYLAND_DISPLAY:-}" ] || return 0
  mkdir -p "$E2E_SHOT_DIR" 2>/dev/null && grim "$E2E_SHOT_DIR/wayland-$1.png" 2>/dev/null || true
}

# The compositor: one output, no input devices (wtype brings a virtual
# keyboard of its own).
cat >"$TMP/sway.conf" <<'EOF'
output HEADLESS-1 resolution 1024x768
EOF
WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
  sway -c "$TMP/sway.conf" >"$TMP/sway.log" 2>&1 &
PIDS+=($!)
sway_pid=$!
deadline=$(($(date +%s) + E2E_TIMEOUT))
until [ -S "$XDG_RUNTIME_DIR/wayland-1" ] && compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" >/dev/null; do
  kill -0 "$sway_pid" 2>/dev/null || skip "sway did not start: $(tail -n 3 "$TMP/sway.log" | tr '\n' ' ')"
  [ "$(date +%s)" -lt "$deadline" ] || skip "sway gave no Wayland socket within ${E2E_TIMEOUT}s"
  sleep 0.05
done
export WAYLAND_DISPLAY=wayland-1
SWAYSOCK=$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" | head -n1)
export SWAYSOCK

# keys ARG...: one wtype run (a run is one virtual keyboard; the compositor
# hands the focus over when a keyboard comes, so one step is one run).
# It starts with a pause, since the keys of a keyboard just made may be lost.
keys() {
  wtype -s 400 "$@" -s 300
}

# The compositor's tree of windows (its JSON writes "/" as "\/").
tree() {
  swaymsg -t get_tree | sed 's|\\/|/|g'
}

# The editor's window by its title, as the compositor lists it.
editor_window() {
  tree | grep -F "\"name\": \"$1\"" >/dev/null
}

no_editor_window() {
  ! tree | grep -F '"app_id": "sorvak-style-editor"' >/dev/null
}

# The editor's window holds the keyboard focus.
focused() {
  swaymsg '[title="^Stílus szerkesztő - " con_id=__focused__] nop'
}

# start_editor NAME FILE [PLATFORM]: starts the editor as a desktop's
# session starts it (XDG_SESSION_TYPE=wayland, no platform chosen), or on
# the platform given; waits for its window and for its keyboard focus.
start_editor() {
  local title
  if [ -n "${3:-}" ]; then
    QT_QPA_PLATFORM=$3 "$SORVAK_EDITOR" "$2" >"$TMP/$1.log" 2>&1 &
  else
    XDG_SESSION_TYPE=wayland "$SORVAK_EDITOR" "$2" >"$TMP/$1.log" 2>&1 &
  fi
  EDITOR_PID=$!
  PIDS+=("$EDITOR_PID")
  # The caption: the editor's own, then the file.
  title="Stílus szerkesztő - [$2]"
  wait_for "the editor's window" editor_window "$title"
  wait_for "the focus in the editor" focused
}

finish_editor() {
  finish "$EDITOR_PID"
  [ "$EXIT_CODE" -eq 0 ] || fail "the editor ended with $EXIT_CODE"
}

# On the font page the focus starts in the number box; Alt+B reaches the
# blue edit of the colour panel, two Tabs the sample strip.
TO_STRIP=(-M alt -k b -m alt -s 150 -k Tab -s 150 -k Tab -s 150)
# The strip's menu from the keyboard (Shift+F10): "Pick from screen" is its
# last entry.
PICK=(-M shift -k F10 -m shift -s 400 -k Up -s 150 -k Return -s 150)
# "Copy to the clipboard" > "As a picture" (the submenu's last entry).
COPY_PICTURE=(-M shift -k F10 -m shift -s 400 -k Down -s 150 -k Right -s 400 -k Up -s 150 -k Return -s 150)
# From the strip, the next stops are the font sample, then OK (the font
# style 0 can neither be deleted nor made anew).
OK=(-k Tab -s 150 -k Tab -s 150 -k Return)

clipboard_text() {
  [ "$(wl-paste -n 2>/dev/null)" = "$1" ]
}

calls() {
  [ -s "$TMP/calls.log" ] && wc -l <"$TMP/calls.log" || echo 0
}

# 1. A whole session: paste a text and a picture from other programs, copy
# them back, a pick the user cancels, a pick that answers, then OK.
style=$DOC_DIR/book.sty
cp "$HERE/session-input.sty" "$style"
"$FAKE_PORTAL" --answers cancel,336699 --log "$TMP/calls.log" >"$TMP/portal.log" 2>&1 &
PIDS+=($!)
portal_pid=$!
wait_for "the stand-in portal" dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
  org.freedesktop.DBus.GetNameOwner string:org.freedesktop.portal.Desktop
start_editor editor "$style"
shot start
# A native window: only Wayland clients have an app_id.
tree | grep -qF '"app_id": "sorvak-style-editor"' || fail "the editor's window is no native Wayland window"

# Text: another program's "$FF0000" becomes the colour, and the strip's
# Ctrl+C gives it back.
wl-copy -- '$FF0000'
keys "${TO_STRIP[@]}" -M ctrl -k v -m ctrl -s 300 -M ctrl -k c -m ctrl
wait_for "the editor's copy of \$FF0000" clipboard_text '$FF0000'
wl-copy -- 'other'
keys -M ctrl -k c -m ctrl
wait_for "the editor's copy of \$FF0000 again" clipboard_text '$FF0000'

# A picture: a green PNG pasted, then the strip's picture copied: 100 x 50
# of the colour.
convert -size 20x20 'xc:#00ff00' "$TMP/green.png"
wl-copy --type image/png <"$TMP/green.png"
keys -M ctrl -k v -m ctrl -s 300 "${COPY_PICTURE[@]}"
wait_for "a picture on the clipboard" bash -c 'wl-paste --list-types | grep -qx image/png'
wl-paste --type image/png >"$TMP/copied.png"
[ "$(identify -format '%wx%h' "$TMP/copied.png")" = 100x50 ] || fail "the copied picture is $(identify -format '%wx%h' "$TMP/copied.png")"
pixel=$(convert "$TMP/copied.png" -format '%[hex:p{50,25}]' info:)
[ "${pixel:0:6}" = 00FF00 ] || fail "the copied picture is $pixel, not green"

# The pick, cancelled: nothing changes; then answered with #336699.
keys "${PICK[@]}"
wait_for "the first pick" test "$(calls)" -ge 1
sleep 0.5
keys -M ctrl -k c -m ctrl
wait_for "the colour kept after the cancel" clipboard_text '$FF00'
keys "${PICK[@]}"
wait_for "the second pick" test "$(calls)" -ge 2
keys -M ctrl -k c -m ctrl
wait_for "the portal's colour" clipboard_text '$996633'
shot picked
grep -q '^PickColor parent= token=sorvak_pick_[0-9]*_1$' "$TMP/calls.log" || fail "first call: $(head -n1 "$TMP/calls.log")"
grep -q '^PickColor parent= token=sorvak_pick_[0-9]*_2$' "$TMP/calls.log" || fail "second call: $(sed -n 2p "$TMP/calls.log")"
keys "${OK[@]}"
finish_editor
cmp -s "$HERE/wayland-expected.sty" "$style" || {
  diff <(iconv -f CP1250 -t UTF-8 "$HERE/wayland-expected.sty") <(iconv -f CP1250 -t UTF-8 "$style") >&2 || true
  fail "the written file differs from wayland-expected.sty"
}
kill "$portal_pid"
wait "$portal_pid" 2>/dev/null || true

# 2. No portal: the pipette says why, the menu's pick does nothing, and
# the keyboard still edits (blue 7) and OK writes it.
cp "$HERE/session-input.sty" "$style"
: >"$TMP/calls.log"
start_editor noportal "$style"
wait_for "the word on the missing portal" grep -q 'The screen pipette needs the desktop portal' "$TMP/noportal.log"
keys -M alt -k b -m alt -s 150 -M ctrl -k a -m ctrl -k 7 -s 150 -k Tab -s 150 -k Tab -s 150 -M ctrl -k c -m ctrl
wait_for "the edited colour" clipboard_text '$70000'
keys "${OK[@]}"
finish_editor
grep -q '^COLOR=$70000' <(iconv -f CP1250 -t UTF-8 "$style" | tr -d '\r' | sed -n '/^\[F0\]$/,/^$/p') ||
  fail "F0 COLOR is not \$70000 after the edit"

# 3. The close box is Cancel: an edit, then the compositor closes the
# window; the file stays as it was.
cp "$HERE/session-input.sty" "$style"
start_editor closebox "$style"
keys -M alt -k b -m alt -s 150 -M ctrl -k a -m ctrl -k 9
swaymsg '[app_id="sorvak-style-editor"] kill' >/dev/null
finish_editor
cmp -s "$HERE/session-input.sty" "$style" || fail "closing the window changed the file"
wait_for "the window to go" no_editor_window

# 4. Under XWayland (the X11 platform in a Wayland session), where sway
# has an X server: the pick goes to the portal with the X window's id.
# sway's own environment names its X server.
swaymsg exec "echo \$DISPLAY >$TMP/display" >/dev/null
wait_for "sway's DISPLAY" test -e "$TMP/display"
DISPLAY=$(cat "$TMP/display")
if command -v Xwayland >/dev/null && [ -n "$DISPLAY" ]; then
  export DISPLAY
  cp "$HERE/session-input.sty" "$style"
  : >"$TMP/calls.log"
  "$FAKE_PORTAL" --answers 336699 --log "$TMP/calls.log" >"$TMP/portal.log" 2>&1 &
  PIDS+=($!)
  wait_for "the stand-in portal" dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.GetNameOwner string:org.freedesktop.portal.Desktop
  start_editor xwayland "$style" xcb
  # Keys for an X client come through the X server (XTEST), as xdotool
  # gives them.
  command -v xdotool >/dev/null || fail "xdotool is missing"
  xdotool key --delay 150 alt+b Tab Tab shift+F10
  sleep 0.4
  xdotool key --delay 150 Up Return
  shot xwayland-pick
  wait_for "the pick under XWayland" test "$(calls)" -ge 1
  grep -q '^PickColor parent=x11:[0-9a-f]* token=sorvak_pick_' "$TMP/calls.log" || fail "XWayland call: $(cat "$TMP/calls.log")"
  sleep 0.5
  xdotool key --delay 150 Tab Tab Return
  finish_editor
  cmp -s "$HERE/wayland-expected.sty" "$style" || fail "the file written under XWayland differs from wayland-expected.sty"
else
  echo "note: no XWayland server in this sway session; the XWayland case was not run"
fi
echo "wayland: passed"
