#!/usr/bin/env bash
# Builds and runs every test: the unit and widget tests, the same tests built
# with address and undefined-behaviour sanitizers, the end-to-end tests on a
# private X server, and each fuzz target for FUZZ_SECONDS (default 20).
# SORVAK_QUICK=1 runs only the first build's tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/deps.sh"

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== build and test (RelWithDebInfo)"
mkdir -p build
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVAK_WERROR=ON
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300

if [ "${SORVAK_QUICK:-0}" = 1 ]; then
  exit 0
fi

echo "== build and test with -fsanitize=address,undefined"
mkdir -p build-asan
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DSORVAK_SANITIZE=ON -DSORVAK_BENCH=OFF -DSORVAK_WERROR=ON
sanitizer_env=(
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  LSAN_OPTIONS=suppressions="$root/tests/lsan.supp":print_suppressions=0
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
)
env "${sanitizer_env[@]}" ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600 -LE e2e
# One whole editing session of the real editor on a private X server: it
# fails on any report of the checkers in the editor's errors, leaks included.
env "${sanitizer_env[@]}" ctest --test-dir build-asan --output-on-failure --timeout 600 -L e2e -R '^e2e_session_'

echo "== fuzz targets, ${FUZZ_SECONDS:-20} s each"
mkdir -p build-fuzz
CXX=clang++ scripts/build.sh build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVAK_FUZZ=ON
scripts/fuzz.sh build-fuzz "${FUZZ_SECONDS:-20}"

echo "== Debian package: build, install, check, remove"
tests/package/package-test.sh build

echo "== all tests passed"
