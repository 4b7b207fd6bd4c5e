#!/usr/bin/env bash
# Builds everything and runs the whole test suite under Wine on a display
# (Xvfb when there is none). Extra arguments go to ctest.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
"$QV_ROOT/scripts/build.sh"
qv_ensure_display
trap 'wineserver -k >/dev/null 2>&1 || true; qv_stop_cups; qv_stop_display' EXIT
qv_start_cups
qv_ensure_prefix
qv_ensure_test_printer
cd "$QV_BUILD"
ctest --output-on-failure --timeout 600 "$@"
