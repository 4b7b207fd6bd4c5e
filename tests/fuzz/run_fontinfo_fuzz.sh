#!/usr/bin/env bash
# Builds the FONTINFO.DAT reader natively with libFuzzer and the address and
# undefined-behaviour sanitizers, and runs it for a bounded time from seeds
# that are real files. Usage: run_fontinfo_fuzz.sh SOURCE_DIR WORK_DIR [SECONDS]
set -euo pipefail
src=$1
work=$2
seconds=${3:-60}
if ! command -v clang++ >/dev/null; then
  echo "clang++ is not installed: fuzzing skipped"
  exit 77
fi
mkdir -p "$work/corpus" "$work/seeds"
fuzzer=$work/fontinfo_fuzz
sources=("$src/fonts/FontRecord.cpp" "$src/fonts/FontCollection.cpp" "$src/fonts/ObjectStream.cpp"
         "$src/fonts/FontInfoFormat.cpp" "$src/tests/fuzz/FontInfoFuzz.cpp")
if [ ! -x "$fuzzer" ] || [ -n "$(find "${sources[@]}" "$src/fonts" "$src/platform/Utf8Text.h" -newer "$fuzzer" 2>/dev/null | head -1)" ]; then
  mkdir -p "$work/include"
  ln -sfn "$src/fonts" "$work/include/fonts"
  ln -sfn "$src/platform" "$work/include/platform"
  clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$work/include" "${sources[@]}" -o "$fuzzer"
fi
cp "$src"/tests/fuzz/seeds/* "$work/seeds/"
rc=0
"$fuzzer" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 "$work/corpus" "$work/seeds" \
  > "$work/last_run.log" 2>&1 || rc=$?
grep -E "^(#[0-9]+ *DONE|stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==ERROR|SUMMARY)" "$work/last_run.log" || true
[ "$rc" -eq 0 ] || tail -40 "$work/last_run.log"
exit "$rc"
