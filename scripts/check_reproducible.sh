#!/usr/bin/env bash
# The same sources make the same zip: copies this checkout's files (tracked
# and new, as git lists them) into another folder, builds the release there
# from nothing, with the compiler cache off so that every object is made
# anew, and compares the zip with this build's, byte for byte.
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
second=$(CCACHE_DISABLE=1 QV_BUILD="$work/build" "$work/source/scripts/package.sh" 2>"$work/build.log") || {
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
