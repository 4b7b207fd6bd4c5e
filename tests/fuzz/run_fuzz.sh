#!/usr/bin/env bash
# Runs the fuzz targets (tests/fuzz/CMakeLists.txt), built natively with
# libFuzzer and the address and undefined-behaviour sanitizers, each for the
# seconds given, at most two at a time. Each keeps its corpus under
# build/fuzz/<target>/corpus and starts from it and from its seeds (real
# inputs, tests/fuzz/seeds/<target>); a finding is saved beside the corpus
# and fails the run.
# Usage: run_fuzz.sh [SECONDS [TARGET...]]   (default 60 s, every target)
set -euo pipefail
src=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${QV_BUILD:-$src/build}
native=$build/native
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fontinfo_fuzz entry_value_fuzz command_split_fuzz drill_down_fuzz)
fi
jobs=${QV_FUZZ_JOBS:-2}

mkdir -p "$build/fuzz"
if ! "$src/tests/native/build.sh" "$src" "$native" "${targets[@]}" > "$build/fuzz/build.log" 2>&1; then
  tail -40 "$build/fuzz/build.log"
  exit 1
fi

run_one() {
  local target=$1
  local work=$build/fuzz/$target
  # An older build kept the FONTINFO.DAT fuzzer itself under this name.
  [ -d "$work" ] || rm -f "$work"
  mkdir -p "$work/corpus" "$work/findings"
  local rc=0
  # New inputs go to the first folder, the corpus; the seeds are only read.
  "$native/bin/$target" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 -timeout=10 \
    -artifact_prefix="$work/findings/" "$work/corpus" "$src/tests/fuzz/seeds/${target%_fuzz}" \
    > "$work/last_run.log" 2>&1 || rc=$?
  local runs
  runs=$(grep -Eo "stat::number_of_executed_units: *[0-9]+" "$work/last_run.log" | grep -Eo "[0-9]+$" || echo "?")
  echo "$target: $runs runs in ${seconds} s, corpus $(ls "$work/corpus" | wc -l) inputs, exit $rc"
  if [ "$rc" -ne 0 ]; then
    grep -E "==[0-9]+==ERROR|SUMMARY|runtime error|deadly signal" "$work/last_run.log" || true
    tail -40 "$work/last_run.log"
  fi
  return "$rc"
}

failed=0
pids=()
names=()
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  run_one "$target" &
  pids+=($!)
  names+=("$target")
done
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || { echo "${names[$i]} failed"; failed=1; }
done
exit "$failed"
