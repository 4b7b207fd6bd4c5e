#!/usr/bin/env bash
# Opens and closes every tool window of the running program the given number
# of times (ENDURE.EXE: the three lists with Rescans, a memory map, the Font
# Manager, Printer Setup and Device info with the test printer chosen) and
# prints the program's resident memory as it goes, read from /proc of its
# Wine process. It holds when the memory after the last cycle lies within
# 2 MB of its value after the first 50.
#   scripts/endurance.sh [cycles]      (default 1000)
# Not part of the test command: it runs for a long time. It keeps to a Wine
# prefix, a print server, a display and a program folder of its own under
# build/endurance, so that the tests can run beside it.
set -euo pipefail
cycles=${1:-1000}
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
"$QV_ROOT/scripts/build.sh"
# The program as a user has it, and the driver, which lies elsewhere.
shipped="$QV_PROGRAM"
driver="$QV_BUILD/bin/ENDURE.EXE"

# Everything of this run lives here; the print server's root follows QV_BUILD.
QV_BUILD="$QV_BUILD/endurance"
export WINEPREFIX="$QV_BUILD/prefix"
mkdir -p "$QV_BUILD"
unset DISPLAY
qv_ensure_display
trap 'wineserver -k >/dev/null 2>&1 || true; qv_stop_cups; qv_stop_display' EXIT
qv_start_cups
qv_ensure_prefix
qv_ensure_test_printer

bin="$QV_BUILD/program"
rm -rf "$bin"
mkdir -p "$bin"
for file in QVPANEL.EXE BWCC.DLL RODA.DLL; do
  cp "$shipped/$file" "$bin/"
done

wine "$bin/QVPANEL.EXE" &
# The Wine process that runs the program (its image is one of Wine's loaders).
pid=
for i in $(seq 1 100); do
  for p in $(pgrep -f "$bin/QVPANEL.EXE" || true); do
    case "$(readlink "/proc/$p/exe")" in *wine*) pid=$p ;; esac
  done
  [ -n "$pid" ] && break
  sleep 0.1
done
if [ -z "$pid" ]; then
  echo "the program did not start" >&2
  exit 1
fi
status=$(winepath -w "/proc/$pid/status")
echo "program: Wine process $pid; $cycles cycles"
wine "$driver" "$cycles" "$status"
