#!/usr/bin/env bash
# Makes the pictures of docs/ from the real program: builds it, starts it
# under its own Xvfb in a fresh Wine prefix with a known settings file,
# opens each window from the panel with real clicks and keys (SHOTS.EXE),
# and saves each window, cropped to its frame, as docs/<name>.png.
# The test command does not run this; run it after a change that shows.
#
# The program keeps its font tags in FONTINFO.DAT beside itself, so it runs
# here from a copy of its folder (build/shots-bin: the three binaries and the
# tagged file of docs/shots/, nothing else): the same tags give the same
# pictures. SHOTS.EXE stays in build/bin and is told where the copy is.
#   scripts/screenshots.sh               the pictures
#   scripts/screenshots.sh --tag-fonts   remakes docs/shots/FONTINFO.DAT: the
#                                        program tags a few installed families
#                                        (SHOTS.EXE's table) and saves
set -euo pipefail
mode=pictures
case "${1:-}" in
  "") ;;
  --tag-fonts) mode=tag-fonts ;;
  *) echo "usage: $0 [--tag-fonts]" >&2; exit 2 ;;
esac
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

bin="$QV_BUILD/shots-bin"
rm -rf "$bin"
mkdir -p "$bin"
cp "$QV_PROGRAM"/{QVPANEL.EXE,BWCC.DLL,RODA.DLL} "$bin/"
QV_PROGRAM_FOLDER=$(winepath -w "$bin" 2>/dev/null || true)
if [ -z "$QV_PROGRAM_FOLDER" ]; then
  echo "winepath gave no Windows path for $bin" >&2
  exit 1
fi
export QV_PROGRAM_FOLDER
shots="$QV_BUILD/bin/SHOTS.EXE"

if [ "$mode" = tag-fonts ]; then
  wine "$shots" --tag-fonts
  cp "$bin/FONTINFO.DAT" "$QV_ROOT/docs/shots/FONTINFO.DAT"
  echo "tags in $QV_ROOT/docs/shots/FONTINFO.DAT"
  exit 0
fi

cp "$QV_ROOT/docs/shots/FONTINFO.DAT" "$bin/FONTINFO.DAT"
out="$QV_BUILD/shots"
rm -rf "$out"
mkdir -p "$out"
# Without a folder the pictures would land wherever the driver stands.
winout=$(winepath -w "$out" 2>/dev/null || true)
if [ -z "$winout" ]; then
  echo "winepath gave no Windows path for $out" >&2
  exit 1
fi
wine "$shots" "$winout"
shopt -s nullglob
for bmp in "$out"/*.bmp; do
  convert "$bmp" -strip "$QV_ROOT/docs/$(basename "${bmp%.bmp}").png"
done
echo "pictures in $QV_ROOT/docs"
