#!/usr/bin/env bash
# Starts the installed editor on a style file with a given language setting
# and checks the caption of its window; runs under tests/xvfb-run.sh.
#   editor-window.sh EDITOR STYLEFILE LANGUAGE_ID EXPECTED_CAPTION
# The settings file goes into a folder of its own that alone makes up
# XDG_CONFIG_DIRS, so the machine's /etc/xdg does not count.
set -Eeuo pipefail
export LC_ALL=C.UTF-8
editor=$1 file=$2 lang=$3 expected=$4
: "${DISPLAY:?run under tests/xvfb-run.sh}"

tmp=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT

mkdir -p "$tmp/xdg/Kestrane" "$tmp/run"
chmod 700 "$tmp/run"
printf '[Software\\Kestrane\\Sorvak]\nLanguageID=%s\n' "$lang" >"$tmp/xdg/Kestrane/Sorvak.conf"

XDG_CONFIG_DIRS="$tmp/xdg" XDG_CONFIG_HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/run" \
  "$editor" "$file" >"$tmp/editor.log" 2>&1 &
pid=$!

win=
for _ in $(seq 200); do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the editor ended before it showed a window ($lang):" >&2
    cat "$tmp/editor.log" >&2
    exit 1
  fi
  win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1 || true)
  [ -n "$win" ] && break
  sleep 0.1
done
if [ -z "$win" ]; then
  echo "FAIL: no window of the editor within 20 s ($lang)" >&2
  cat "$tmp/editor.log" >&2
  exit 1
fi

# The caption is set before the window shows; read it as the window manager does.
title=$(xprop -id "$win" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
if [ "$title" != "$expected" ]; then
  echo "FAIL: the window caption is '$title', expected '$expected' ($lang)" >&2
  exit 1
fi
echo "ok: the editor shows '$title' ($lang)"
