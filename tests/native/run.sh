#!/usr/bin/env bash
# The Windows-free libraries' tests, built natively with the address and
# undefined-behaviour sanitizers and run there. A sanitizer report ends its
# test program with a failure, and so fails this.
# Usage: run.sh SOURCE_DIR NATIVE_BUILD_DIR
set -euo pipefail
src=$1
build=$2
"$src/tests/native/build.sh" "$src" "$build"
# Leaks count as failures too; reports name their source lines.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0:halt_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd "$build"
ctest --output-on-failure
