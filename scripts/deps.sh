#!/usr/bin/env bash
# Makes sure the Debian packages that building and testing need are present
# ("run": only what building and running the editor needs).
# As root it installs the missing ones with apt-get; otherwise it prints the
# one apt-get line to run and fails.
set -euo pipefail

# What building and running the editor takes (scripts/deps.sh run).
RUN_PACKAGES=(
  g++ cmake ninja-build pkg-config gzip
  qt6-base-dev qt6-qpa-plugins qt6-wayland libxcb1-dev fonts-liberation
)
# And what the tests, benchmarks, fuzzing and the package test take.
TEST_PACKAGES=(
  libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth xdotool xclip x11-utils x11-xkb-utils libx11-dev
  dbus-daemon sway xwayland wtype wl-clipboard grim
  imagemagick
  git
  dpkg-dev desktop-file-utils shared-mime-info libglib2.0-bin man-db lintian appstream
  chromium
  # The palettes other programs ship, which the palette tests import.
  gimp-data krita-data libreoffice-common
)
case ${1:-all} in
  run) PACKAGES=("${RUN_PACKAGES[@]}") ;;
  all) PACKAGES=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *) echo "usage: scripts/deps.sh [run|all]" >&2; exit 2 ;;
esac

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "Missing Debian packages. Install them with:" >&2
  echo "  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
