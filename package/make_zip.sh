#!/usr/bin/env bash
# Makes the release zip from the program's folder and the readme:
#   make_zip.sh <zip> <program folder> <README.txt>
# The zip holds exactly the three binaries and README.txt, in that order,
# with a fixed time and fixed permissions and no extra fields (zip -X), so
# that the same binaries always give the same zip bytes.
set -euo pipefail
zip=$(realpath -m "$1") program=$(realpath "$2") readme=$(realpath "$3")
binaries=(QVPANEL.EXE BWCC.DLL RODA.DLL)

stage=$(mktemp -d "$(dirname "$zip")/release-stage.XXXXXX")
trap 'rm -rf "$stage"' EXIT
for file in "${binaries[@]}"; do
  cp "$program/$file" "$stage/$file"
done
# Windows line ends, whatever git made of the checkout's copy: Notepad
# before Windows 10 shows bare line feeds as one long line.
sed 's/\r$//; s/$/\r/' "$readme" > "$stage/README.txt"

# A zip keeps local time: read in UTC, the fixed stamp is the same on every
# machine.
export TZ=UTC
chmod 644 "$stage"/*
touch -d '2024-01-01 00:00:00' "$stage"/*
rm -f "$zip.tmp"
(cd "$stage" && zip -X -D -9 -q "$zip.tmp" "${binaries[@]}" README.txt)
mv -f "$zip.tmp" "$zip"
