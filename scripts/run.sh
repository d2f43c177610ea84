#!/usr/bin/env bash
# Builds the programs and runs the main job: checks and formats the bundled
# example style file with the sorvak-style tool.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
"$root/scripts/deps.sh"
mkdir -p build
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
build/src/tools/sorvak-style/sorvak-style check examples/example.sty
build/src/tools/sorvak-style/sorvak-style format examples/example.sty
