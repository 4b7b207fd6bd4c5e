#!/usr/bin/env bash
# Configures (once) and builds the native build: the Windows-free libraries,
# their tests and the fuzz targets, with clang and the sanitizers.
# Usage: build.sh SOURCE_DIR NATIVE_BUILD_DIR [target...]
set -euo pipefail
src=$1
build=$2
shift 2
if ! command -v clang++ >/dev/null; then
  echo "clang++ is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build "$build" -j "$(nproc)" "${targets[@]}"
