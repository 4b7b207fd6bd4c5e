#!/usr/bin/env bash
# Makes the release zip, build/QVPanel-<version>-win64.zip: QVPANEL.EXE,
# BWCC.DLL, RODA.DLL and README.txt. Builds only what the zip holds;
# installs what is missing first. The same sources give the same zip bytes
# in any folder (scripts/check_reproducible.sh shows it). The zip's path is
# the only line on standard output; the build talks on standard error.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
"$QV_ROOT/scripts/setup.sh" >&2
if [ ! -f "$QV_BUILD/CMakeCache.txt" ]; then
  cmake -S "$QV_ROOT" -B "$QV_BUILD" -DCMAKE_TOOLCHAIN_FILE="$QV_ROOT/cmake/mingw-w64.cmake" >&2
fi
cmake --build "$QV_BUILD" --target release_zip -j "$(nproc)" >&2
version=$(sed -n 's/^#define QV_VERSION_TEXT "\(.*\)"/\1/p' "$QV_ROOT/resources/Version.h")
echo "$QV_BUILD/QVPanel-$version-win64.zip"
