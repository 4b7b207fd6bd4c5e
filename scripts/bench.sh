#!/usr/bin/env bash
# Builds everything and runs the benchmarks under Wine (Xvfb when there is no
# display): the tick and redraw costs from bench/PanelBench.cpp, the launcher's
# list fill from bench/LauncherBench.cpp, the task list fill beside its bare
# pass from bench/SysInfoBench.cpp, the font manager's file, refresh and
# opening from bench/FontBench.cpp (the opening also in the prefix with a
# thousand more font families), then the idle CPU of the running panel
# beside FLOOR.EXE, a minimal program that makes the same platform calls on
# the same timer. The argument is the idle stretch in seconds (default 60).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
"$QV_ROOT/scripts/build.sh"
seconds=${1:-60}
qv_ensure_display
trap 'wineserver -k >/dev/null 2>&1 || true; qv_stop_cups; qv_stop_display' EXIT
qv_start_cups
qv_ensure_prefix
qv_ensure_test_printer
wine "$QV_BUILD/bin/panel_bench.exe"
wine "$QV_BUILD/bin/launcher_bench.exe"
wine "$QV_BUILD/bin/sysinfo_bench.exe"
wine "$QV_BUILD/bin/font_bench.exe"
# The Font Manager opened among a thousand more families, in their own prefix.
"$QV_ROOT/scripts/with-families.sh" wine "$QV_BUILD/bin/font_bench.exe" --installed
wine "$QV_BUILD/bin/devices_bench.exe"

# CPU ticks (user + system) of a Linux process, from /proc.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2>/dev/null || echo 0; }
# The Wine process running the program (its image is one of Wine's loaders).
unix_pid() {
  local i p
  for i in $(seq 1 100); do
    for p in $(pgrep -f "$1"); do
      case "$(readlink "/proc/$p/exe")" in *wine*) echo "$p"; return 0 ;; esac
    done
    sleep 0.1
  done
  return 1
}
# One program at a time: two windows that both keep themselves topmost would
# push each other down on every tick.
idle_ticks() {
  wine "$1" & local job=$!
  local pid
  pid=$(unix_pid "$1")
  # Past start-up and one whole cycle of the gauges, so that each gauge's
  # first drawing (fonts found, glyphs rendered) is behind us.
  sleep 25
  local t0
  t0=$(cpu_ticks "$pid")
  sleep "$seconds"
  echo $(($(cpu_ticks "$pid") - t0))
  wineserver -k >/dev/null 2>&1 || true
  wait "$job" 2>/dev/null || true
}
p=$(idle_ticks "$QV_PROGRAM/QVPANEL.EXE")
f=$(idle_ticks "$QV_BUILD/bin/FLOOR.EXE")
hz=$(getconf CLK_TCK)
awk -v p="$p" -v f="$f" -v hz="$hz" -v s="$seconds" 'BEGIN {
  printf "3. CPU while idle over %d s each, one after the other, after a first cycle (Linux process times, %d ms steps)\n", s, 1000 / hz
  printf "   panel %7.0f ms (%.3f%%)   floor %7.0f ms (%.3f%%)   ratio %s\n",
         p * 1000 / hz, p * 100 / hz / s, f * 1000 / hz, f * 100 / hz / s,
         (f > 0 ? sprintf("%.2fx", p / f) : "n/a")
}'
