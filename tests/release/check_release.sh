#!/usr/bin/env bash
# The release zip as a user gets it:
#   check_release.sh <zip> <objdump> <RELEASE_TESTS.EXE>
# It must hold exactly the three binaries and the readme; each binary may
# import only the program's own BWCC.DLL (the program alone) and libraries
# that every Windows has; unpacked into a fresh folder of the Wine prefix
# whose name has spaces and letters outside the ANSI code page, the program
# starts, shows its panel and ends from its menu, and each binary carries
# its version (tests/release/ReleaseTest.cpp).
set -euo pipefail
zip=$1 objdump=$2 tests=$3
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/env.sh"
# Wine makes file names of other alphabets only under a UTF-8 locale.
export LANG=C.UTF-8

expected="QVPANEL.EXE BWCC.DLL RODA.DLL README.txt"
listed=$(unzip -Z1 "$zip" | xargs)
if [ "$listed" != "$expected" ]; then
  echo "the zip holds: $listed; expected: $expected" >&2
  exit 1
fi

folder="$WINEPREFIX/drive_c/users/Public/QV Panel Проба Δοκιμή"
rm -rf "$folder"
mkdir -p "$folder"
trap 'rm -rf "$folder"' EXIT
unzip -q "$zip" -d "$folder"

# Libraries that every Windows has, in capitals.
system_dlls=" KERNEL32.DLL USER32.DLL GDI32.DLL ADVAPI32.DLL SHELL32.DLL COMDLG32.DLL WINSPOOL.DRV MSVCRT.DLL "
status=0
for binary in QVPANEL.EXE BWCC.DLL RODA.DLL; do
  allowed=$system_dlls
  [ "$binary" = QVPANEL.EXE ] && allowed+="BWCC.DLL "
  imports=$("$objdump" -p "$folder/$binary" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr '[:lower:]' '[:upper:]' | sort -u)
  echo "$binary imports: $(echo "$imports" | xargs)"
  for dll in $imports; do
    case "$allowed" in
      *" $dll "*) ;;
      *) echo "$binary imports $dll, which is not on the list" >&2; status=1 ;;
    esac
  done
done

QV_RELEASE_FOLDER=$(winepath -w "$folder")
export QV_RELEASE_FOLDER
wine "$tests" || status=1
exit $status
