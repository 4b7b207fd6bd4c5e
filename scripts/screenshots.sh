#!/usr/bin/env bash
# Makes the pictures of docs/ from the real program: builds it, starts it
# under its own Xvfb in a fresh Wine prefix with a known settings file,
# opens each window from the panel with real clicks and keys (SHOTS.EXE),
# and saves each window, cropped to its frame, as docs/<name>.png.
# The test command does not run this; run it after a change that shows.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
"$QV_ROOT/scripts/build.sh"

export WINEPREFIX="$QV_BUILD/shots-prefix"
rm -rf "$WINEPREFIX"
unset DISPLAY  # a screen of our own, the same size every time
qv_ensure_display
trap 'wineserver -k >/dev/null 2>&1 || true; qv_stop_cups; qv_stop_display' EXIT
qv_start_cups
qv_ensure_prefix
cp "$QV_ROOT/docs/shots/QV_PANEL.INI" "$WINEPREFIX/drive_c/windows/QV_PANEL.INI"

out="$QV_BUILD/shots"
rm -rf "$out"
mkdir -p "$out"
wine "$QV_BUILD/bin/SHOTS.EXE" "$(winepath -w "$out")"
for bmp in "$out"/*.bmp; do
  convert "$bmp" -strip "$QV_ROOT/docs/$(basename "${bmp%.bmp}").png"
done
echo "pictures in $QV_ROOT/docs"
