#!/usr/bin/env bash
# Configures and builds everything into build/ (program, libraries, tests,
# benchmarks). Installs what is missing first.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
"$QV_ROOT/scripts/setup.sh"
if [ ! -f "$QV_BUILD/CMakeCache.txt" ]; then
  cmake -S "$QV_ROOT" -B "$QV_BUILD" -DCMAKE_TOOLCHAIN_FILE="$QV_ROOT/cmake/mingw-w64.cmake"
fi
cmake --build "$QV_BUILD" -j "$(nproc)"
