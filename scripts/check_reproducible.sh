#!/usr/bin/env bash
# The same sources make the same zip: copies this checkout's files (tracked
# and new, as git lists them) into another folder, builds the release there
# from nothing with the package command, and compares the zip with this
# build's, byte for byte.
#
# The second build is made as the first was: in the copy's own build/, with
# the first build's compiler launcher. A compiler cache with a base folder
# hands the compiler paths relative to the build folder instead of absolute
# ones, and those end up in the debug information, so a build with the cache
# and one without differ there (each is the same in any folder). The cache
# is told to compile every object anew rather than hand back the first
# build's.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
first=$("$QV_ROOT/scripts/package.sh")

work="$QV_BUILD/reproduce"
rm -rf "$work"
mkdir -p "$work/source"
if git -C "$QV_ROOT" rev-parse --git-dir >/dev/null 2>&1; then
  (cd "$QV_ROOT" && git ls-files -z --cached --others --exclude-standard |
     tar --null --ignore-failed-read -T - -cf - 2>/dev/null) | tar -xf - -C "$work/source"
else
  (cd "$QV_ROOT" && tar --exclude=./build -cf - .) | tar -xf - -C "$work/source"
fi
launcher=$(sed -n 's/^CMAKE_CXX_COMPILER_LAUNCHER:[A-Z]*=//p' "$QV_BUILD/CMakeCache.txt")
second=$(env -u QV_BUILD CMAKE_C_COMPILER_LAUNCHER="$launcher" CMAKE_CXX_COMPILER_LAUNCHER="$launcher" \
           CCACHE_RECACHE=1 "$work/source/scripts/package.sh" 2>"$work/build.log") || {
  cat "$work/build.log" >&2
  exit 1
}

if cmp "$first" "$second"; then
  echo "same zip from $QV_ROOT and $work/source: $(sha256sum < "$first" | cut -c1-16)"
  rm -rf "$work"
  exit 0
fi
# Which files differ, for whoever looks into it.
mkdir -p "$work/one" "$work/two"
unzip -q "$first" -d "$work/one"
unzip -q "$second" -d "$work/two"
diff -r "$work/one" "$work/two" >&2 || true
echo "the zips differ: $first $second (kept in $work)" >&2
exit 1
