#!/usr/bin/env bash
# Builds everything and runs the whole test suite under Wine on a display
# (Xvfb when there is none); then, on a whole run, builds the release zip
# a second time from a copy of the sources in another folder and checks that
# the bytes are the same. Extra arguments go to ctest (and skip that check).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
"$QV_ROOT/scripts/build.sh"
qv_ensure_display
trap 'wineserver -k >/dev/null 2>&1 || true; qv_stop_cups; qv_stop_display' EXIT
qv_start_cups
qv_ensure_prefix
qv_ensure_test_printer
(cd "$QV_BUILD" && ctest --output-on-failure --timeout 600 "$@")
if [ $# -eq 0 ]; then
  "$QV_ROOT/scripts/check_reproducible.sh"
fi
