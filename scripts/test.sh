#!/usr/bin/env bash
# Builds and runs the tests in stages:
#   scripts/test.sh [quick] [asan] [fuzz] [package]
#   quick    the RelWithDebInfo build in build/ and all its tests (unit,
#            widget and end-to-end on a private X server)
#   asan     the same tests built with address and undefined-behaviour
#            sanitizers in build-asan/, and one whole editing session
#   fuzz     each fuzz target (clang, build-fuzz/) for FUZZ_SECONDS (default 20)
#   package  the Debian package from build/: built, installed, checked, removed
# The stages named run in this order; without a name all of them run.
# SORVAK_QUICK=1 with no name runs quick alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

usage() {
  echo "usage: scripts/test.sh [quick] [asan] [fuzz] [package]" >&2
  exit 2
}

stages=(quick asan fuzz package)
declare -A wanted=()
for arg in "$@"; do
  case $arg in
    quick | asan | fuzz | package) wanted[$arg]=1 ;;
    *) usage ;;
  esac
done
if [ $# -eq 0 ]; then
  if [ "${SORVAK_QUICK:-0}" = 1 ]; then
    wanted[quick]=1
  else
    for stage in "${stages[@]}"; do
      wanted[$stage]=1
    done
  fi
fi

"$root/scripts/deps.sh"
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# The build the quick stage tests and the package stage packs.
build_main() {
  mkdir -p build
  scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVAK_WERROR=ON
}

stage_quick() {
  echo "== build and test (RelWithDebInfo)"
  build_main
  ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300
}

stage_asan() {
  echo "== build and test with -fsanitize=address,undefined"
  mkdir -p build-asan
  scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DSORVAK_SANITIZE=ON -DSORVAK_BENCH=OFF -DSORVAK_WERROR=ON
  local sanitizer_env=(
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    LSAN_OPTIONS=suppressions="$root/tests/lsan.supp":print_suppressions=0
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  )
  env "${sanitizer_env[@]}" ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600 -LE e2e
  # One whole editing session of the real editor on a private X server: it
  # fails on any report of the checkers in the editor's errors, leaks included.
  env "${sanitizer_env[@]}" ctest --test-dir build-asan --output-on-failure --timeout 600 -L e2e -R '^e2e_session_'
}

stage_fuzz() {
  echo "== fuzz targets, ${FUZZ_SECONDS:-20} s each"
  mkdir -p build-fuzz
  CXX=clang++ scripts/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVAK_FUZZ=ON
  scripts/fuzz.sh build-fuzz "${FUZZ_SECONDS:-20}"
}

stage_package() {
  echo "== Debian package: build, install, check, remove"
  build_main
  tests/package/package-test.sh build
}

ran=()
for stage in "${stages[@]}"; do
  if [ -n "${wanted[$stage]:-}" ]; then
    "stage_$stage"
    ran+=("$stage")
  fi
done
if [ ${#ran[@]} -eq ${#stages[@]} ]; then
  echo "== all tests passed"
else
  echo "== passed: ${ran[*]}"
fi
