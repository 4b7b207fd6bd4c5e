#!/usr/bin/env bash
# Builds the program and runs the panel. With no display, it runs under Xvfb
# and saves a screenshot of the whole screen every few seconds to
# build/screen.png (or the file given as the first argument).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
"$QV_ROOT/scripts/build.sh"
shot=${1:-$QV_BUILD/screen.png}
had_display=${DISPLAY:-}
qv_ensure_display
trap 'qv_stop_display' EXIT
qv_ensure_prefix
if [ -z "$had_display" ]; then
  ( while sleep 3; do import -window root "$shot.tmp.png" 2>/dev/null && mv "$shot.tmp.png" "$shot"; done ) &
  shooter=$!
  trap 'kill $shooter 2>/dev/null; qv_stop_display' EXIT
  echo "No display: the panel runs under Xvfb ($DISPLAY); screenshots go to $shot"
fi
wine "$QV_PROGRAM/QVPANEL.EXE"
