#!/usr/bin/env bash
# The Debian package from build to removal: builds it with cpack from a built
# build folder, checks its control data and contents, installs it with apt,
# checks the installed programs, manual pages, desktop entry, file type and
# the editor's window in English and Hungarian, then removes and purges it
# and checks that nothing of it is left.
#   tests/package/package-test.sh BUILD_DIR
# It really installs to /usr, so it needs root; as another user it skips.
# A package of the same name installed already, or a file of the package
# present before it is installed, stops it before anything is changed.
set -Eeuo pipefail
export LC_ALL=C.UTF-8
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:?usage: package-test.sh BUILD_DIR}" && pwd)
pkg=sorvak-style-editor

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: the package test installs to /usr and needs root"
  exit 0
fi

fail() {
  echo "FAIL (package): $*" >&2
  exit 1
}
trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed"' ERR

status() { dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true; }
case $(status) in
  '' | not-installed) ;;
  *) fail "$pkg is installed already; remove it first (dpkg -P $pkg)" ;;
esac

tmp=$(mktemp -d)
chmod 755 "$tmp"   # apt reads the package as its own user
we_installed=0
cleanup() {
  if [ "$we_installed" = 1 ] && dpkg-query -W "$pkg" >/dev/null 2>&1; then
    echo "removing $pkg after a failure"
    dpkg -P "$pkg" >/dev/null 2>&1 || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT

echo "-- building the package"
cpack --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log" >&2; fail "cpack failed"; }
debs=("$tmp"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

echo "-- control data"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "$pkg" ] || fail "Package is '$(field Package)'"
version=$(sed -n 's/^project(Sorvak VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project's is '$version'"
[ "$(field Section)" = editors ] || fail "Section is '$(field Section)'"
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is '$(field Recommends)'"
# The release history names the project's version first.
changelog_version=$(sed -n '1s/^[^(]*(\([^)]*\)).*/\1/p' "$root/data/debian/changelog")
[ "$changelog_version" = "$version" ] || fail "the changelog's version is '$changelog_version', the project's '$version'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
# The package names, without versions.
sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends" >"$tmp/depends.txt"
for dep in fonts-liberation qt6-qpa-plugins libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
  grep -Fxq "$dep" "$tmp/depends.txt" || fail "Depends lacks $dep: $depends"
done
# No maintainer scripts: the desktop, MIME and manual page databases follow
# through the triggers of their own packages.
dpkg-deb --ctrl-tarfile "$deb" | tar -t >"$tmp/control.txt"
if grep -Eq '(preinst|postinst|prerm|postrm)$' "$tmp/control.txt"; then
  fail "the package has maintainer scripts"
fi

echo "-- contents"
expected=(
  usr/bin/sorvak-host
  usr/bin/sorvak-style
  usr/bin/sorvak-style-editor
  usr/share/applications/sorvak-style-editor.desktop
  usr/share/doc/sorvak-style-editor/changelog.gz
  usr/share/doc/sorvak-style-editor/copyright
  usr/share/doc/sorvak-style-editor/host-link.md
  usr/share/icons/hicolor/48x48/apps/sorvak-style-editor.png
  usr/share/icons/hicolor/scalable/apps/sorvak-style-editor.svg
  usr/share/man/man1/sorvak-host.1.gz
  usr/share/man/man1/sorvak-style-editor.1.gz
  usr/share/man/man1/sorvak-style.1.gz
  usr/share/metainfo/invalid.sorvak.StyleEditor.metainfo.xml
  usr/share/mime/packages/sorvak.xml
)
for lng in "$root"/data/lang/*.lng; do
  [ -e "$lng" ] && expected+=("usr/share/sorvak/$(basename "$lng")")
done
printf '%s\n' "${expected[@]}" | sort >"$tmp/expected.txt"
# Regular files only, as paths without the leading "./".
dpkg-deb --fsys-tarfile "$deb" | tar -tv | awk '$1 ~ /^-/ { print $NF }' | sed 's|^\./||' | sort >"$tmp/files.txt"
diff -u "$tmp/expected.txt" "$tmp/files.txt" || fail "the package holds other files than these"

mkdir "$tmp/x"
dpkg-deb -x "$deb" "$tmp/x"
for prog in sorvak-style-editor sorvak-style sorvak-host; do
  if readelf -S "$tmp/x/usr/bin/$prog" | grep -Eq '\.(symtab|debug_info)'; then
    fail "$prog is not stripped"
  fi
done
for page in "$tmp"/x/usr/share/man/man1/*.gz; do
  gzip -t "$page" || fail "$page is no gzip file"
  # gzip -n: no file name (flag 0x08) and a zero time stamp in the header.
  read -r flags mtime < <(od -An -tu1 -j3 -N5 "$page" | awk '{ print $1, $2 + $3 + $4 + $5 }')
  [ $((flags & 8)) -eq 0 ] && [ "$mtime" -eq 0 ] || fail "$(basename "$page") carries a name or time stamp"
  zcat "$page" | lexgrog - >/dev/null || fail "$(basename "$page") has no NAME line that man-db reads"
done
desktop-file-validate "$tmp/x/usr/share/applications/$pkg.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$tmp/x/usr/share/metainfo/invalid.sorvak.StyleEditor.metainfo.xml" ||
  fail "the AppStream metainfo does not validate"
for prog in sorvak-style-editor sorvak-style sorvak-host; do
  readelf -d "$tmp/x/usr/bin/$prog" | grep -q 'Flags: NOW PIE' || fail "$prog is not a PIE bound now"
  readelf -lW "$tmp/x/usr/bin/$prog" | grep -q GNU_RELRO || fail "$prog has no RELRO"
done

# No error and no warning; the informational tags left are named in the
# README with their reasons.
echo "-- lintian"
lintian --tag-display-limit 0 -I "$deb" 2>&1 | grep -v "root privileges" | tee "$tmp/lintian.txt" || true
if grep -Eq '^[EW]: ' "$tmp/lintian.txt"; then
  fail "lintian reports errors or warnings"
fi

# What the folders the package writes to hold before it comes, to compare
# with what they hold after it has gone.
watched=(/usr/bin /usr/share/applications /usr/share/mime /usr/share/icons/hicolor /usr/share/man/man1
         /usr/share/sorvak /usr/share/doc/$pkg /var/lib/dpkg/info)
snapshot() { { find "${watched[@]}" 2>/dev/null || true; } | sort; }
while read -r f; do
  if [ -e "/$f" ]; then fail "/$f exists before the package is installed; it would be overwritten"; fi
done <"$tmp/files.txt"
snapshot >"$tmp/before.txt"

echo "-- installing"
we_installed=1
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends -o Dpkg::Use-Pty=0 "$deb" \
  >"$tmp/apt.log" 2>&1 || { cat "$tmp/apt.log" >&2; fail "apt-get install failed"; }
[ "$(status)" = installed ] || fail "$pkg is not installed after apt-get install"

echo "-- the installed programs"
for prog in sorvak-style-editor sorvak-style sorvak-host; do
  [ "$(command -v "$prog")" = "/usr/bin/$prog" ] || fail "$prog is not on PATH in /usr/bin"
done
sorvak-style --help >"$tmp/help.txt" || fail "sorvak-style --help failed"
grep -q '^Usage: sorvak-style COMMAND' "$tmp/help.txt" || fail "sorvak-style --help printed no usage"
cp "$root/examples/example.sty" "$tmp/example.sty"
out=$(sorvak-style check "$tmp/example.sty")
[[ $out == "$tmp/example.sty: ok"* ]] || fail "sorvak-style check said: $out"
sorvak-host --help >"$tmp/help.txt" || fail "sorvak-host --help failed"
grep -q '^Usage: sorvak-host' "$tmp/help.txt" || fail "sorvak-host --help printed no usage"
# The editor's usage speaks the user's language: Hungarian here, English
# from the installed language file for an English locale.
sorvak-style-editor --help >"$tmp/help.txt" || fail "sorvak-style-editor --help failed"
grep -q '^Használat: sorvak-style-editor' "$tmp/help.txt" || fail "sorvak-style-editor --help printed no usage"
LC_ALL=en_US.UTF-8 sorvak-style-editor --help >"$tmp/help.txt" || fail "sorvak-style-editor --help failed in English"
grep -q '^Usage: sorvak-style-editor' "$tmp/help.txt" || fail "sorvak-style-editor --help printed no English usage"
for prog in sorvak-style-editor sorvak-style sorvak-host; do
  [ "$("$prog" --version)" = "$prog $version" ] || fail "$prog --version said: $("$prog" --version)"
done

for prog in sorvak-style-editor sorvak-style sorvak-host; do
  [ "$(man -w "$prog")" = "/usr/share/man/man1/$prog.1.gz" ] || fail "man -w $prog: $(man -w "$prog" 2>&1)"
  MANWIDTH=80 man "$prog" >"$tmp/man.txt" 2>"$tmp/man.err" || fail "man $prog failed"
  grep -q '^SYNOPSIS' "$tmp/man.txt" || fail "man $prog shows no synopsis"
  [ ! -s "$tmp/man.err" ] || { cat "$tmp/man.err" >&2; fail "man $prog warned"; }
done

echo "-- desktop entry and file type"
desktop-file-validate "/usr/share/applications/$pkg.desktop" || fail "the installed desktop entry does not validate"
[ -f /usr/share/mime/application/x-sorvak-style.xml ] || fail "the MIME database has no application/x-sorvak-style"
grep -q '^[0-9]*:application/x-sorvak-style:\*\.sty$' /usr/share/mime/globs2 || fail "globs2 lacks *.sty"
grep -q "^application/x-sorvak-style=.*$pkg.desktop" /usr/share/applications/mimeinfo.cache \
  || fail "mimeinfo.cache does not give .sty files to the editor"
# The installed database as the desktop reads it (GIO, as GNOME's file
# manager does; xdg-mime without a desktop asks libmagic, which knows no
# shared-mime-info types).
type=$(gio info -a standard::content-type "$tmp/example.sty" | sed -n 's/^ *standard::content-type: //p')
[ "$type" = application/x-sorvak-style ] || fail "GIO says example.sty is $type"

echo "-- the editor's window"
# The installed programs, driven by the end-to-end tests' helpers (wm-close
# comes from the build).
editor_window() {
  SORVAK_EDITOR=/usr/bin/sorvak-style-editor SORVAK_HOST=/usr/bin/sorvak-host WM_CLOSE="$build/tests/e2e/wm-close" \
    "$root/tests/xvfb-run.sh" bash "$root/tests/package/editor-window.sh" "$@"
}
hungarian="Stílus szerkesztő - [$tmp/example.sty]"
editor_window "$tmp/example.sty" HUN "$hungarian"
if [ -f /usr/share/sorvak/Sorvak2_ENG.lng ]; then
  caption=$(tr -d '\r' </usr/share/sorvak/Sorvak2_ENG.lng | iconv -f WINDOWS-1250 -t UTF-8 | sed -n 's/^3000=//p' | head -n1)
  [ -n "$caption" ] || fail "the English language file has no caption (3000)"
  english="$caption - [$tmp/example.sty]"
else
  # Without the English file the built-in texts show.
  english=$hungarian
fi
editor_window "$tmp/example.sty" ENG "$english"

echo "-- removing and purging"
dpkg -L "$pkg" | sort >"$tmp/owned.txt"
dpkg -r "$pkg" >"$tmp/remove.log" 2>&1 || { cat "$tmp/remove.log" >&2; fail "dpkg -r failed"; }
dpkg -P "$pkg" >>"$tmp/remove.log" 2>&1 || { cat "$tmp/remove.log" >&2; fail "dpkg -P failed"; }
we_installed=0
case $(status) in
  '' | not-installed) ;;
  *) fail "dpkg still has $pkg as $(status)" ;;
esac
while read -r f; do
  if [ -f "$f" ]; then fail "$f is still there after removal"; fi
done <"$tmp/owned.txt"
[ ! -e /usr/share/mime/application/x-sorvak-style.xml ] || fail "the MIME database still has the type"
! grep -q 'x-sorvak-style' /usr/share/mime/globs2 || fail "globs2 still names the type"
! grep -qs 'x-sorvak-style' /usr/share/applications/mimeinfo.cache || fail "mimeinfo.cache still names the type"
! man -w sorvak-style >/dev/null 2>&1 || fail "man still finds sorvak-style"
snapshot >"$tmp/after.txt"
diff -u "$tmp/before.txt" "$tmp/after.txt" || fail "the package left these changes behind"

echo "package test passed"
