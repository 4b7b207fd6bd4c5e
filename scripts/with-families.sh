#!/usr/bin/env bash
# Runs a command with the prefix that has a thousand more font families
# (scripts/env.sh), making it first when it is missing, and stops that
# prefix's Wine server afterwards. CTest runs the end-to-end check of a
# crowded Font Manager through it; scripts/bench.sh its benchmark.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
qv_ensure_families_prefix
export WINEPREFIX=$QV_FAMILIES_PREFIX
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
"$@"
