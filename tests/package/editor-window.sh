#!/usr/bin/env bash
# Starts the installed editor on a style file with a given language setting
# and checks the caption of its window; runs under tests/xvfb-run.sh with the
# environment of the end-to-end tests (SORVAK_EDITOR, SORVAK_HOST, WM_CLOSE).
#   editor-window.sh STYLEFILE LANGUAGE_ID EXPECTED_CAPTION
# The settings file goes into the tests' own settings folder, which alone
# makes up XDG_CONFIG_DIRS, so the machine's /etc/xdg does not count.
source "$(dirname "$0")/../e2e/lib.sh"
file=$1 lang=$2 expected=$3

mkdir -p "$XDG_CONFIG_DIRS/Kestrane"
printf '[Software\\Kestrane\\Sorvak]\nLanguageID=%s\n' "$lang" >"$XDG_CONFIG_DIRS/Kestrane/Sorvak.conf"

start_bg editor "$SORVAK_EDITOR" "$file"
wait_window . "$BG_PID"

# The caption is set before the window shows; read it as the window manager does.
title=$(xprop -id "$WIN" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
[ "$title" = "$expected" ] || fail "the window caption is '$title', expected '$expected' ($lang)"
echo "ok: the editor shows '$title' ($lang)"
