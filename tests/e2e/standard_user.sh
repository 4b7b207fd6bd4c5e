#!/usr/bin/env bash
# The program as a standard user of today's Windows runs it: one who may
# write neither to the Windows directory nor to the program's folder.
#
# Run as root (CI and the developers are root, and root writes through every
# permission, so a run as root would prove nothing), it makes such a user,
# qvstandard, and does the user's part as that user; run as anyone else, it
# does the user's part as that user. The user's part has a Wine prefix of
# its own (Wine refuses a prefix that another user owns), kept between runs
# under the work folder, and a display of its own (an Xvfb it starts). It
# puts an administrator's QV_PANEL.INI in the prefix's Windows directory,
# makes that directory read-only, and runs the driver STDUSER.EXE from a
# read-only folder that holds the program and its libraries. Afterwards both
# folders must be as they were.
#
# Arguments: the work folder, the driver, then the program and its libraries.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
user=qvstandard

# Names, sizes and times of a folder's own entries.
listing() { find "$1" -mindepth 1 -maxdepth 1 -printf '%f %s %T@ %m\n' | sort; }

if [ "${1:-}" = --user-part ]; then
  work=$2
  export WINEPREFIX=$work/prefix
  unset DISPLAY CUPS_SERVER
  source "$root/scripts/env.sh"
  windows=$WINEPREFIX/drive_c/windows
  program=$work/program
  restore() {
    wineserver -k >/dev/null 2>&1 || true
    qv_stop_display
    [ -d "$windows" ] && chmod u+w "$windows"
  }
  trap restore EXIT
  qv_ensure_display
  qv_ensure_prefix
  wineserver -w

  # From nothing of the user's own, with the administrator's settings.
  chmod u+w "$windows"
  rm -rf "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/"QV Panel"
  rm -f "$windows/QV_PANEL.INI"
  printf '[Panel]\r\nFont=Arial\r\n[Apps]\r\nApp01=Admin tool,ADMIN.EXE\r\n' > "$windows/QV_PANEL.INI"
  chmod a-w "$windows/QV_PANEL.INI" "$windows"
  if touch "$windows/qv-probe" 2>/dev/null || touch "$program/qv-probe" 2>/dev/null; then
    echo "the Windows directory or the program's folder still takes this user's writes" >&2
    exit 1
  fi
  windowsBefore=$(listing "$windows")
  programBefore=$(listing "$program")

  status=0
  (cd "$work" && wine "$program/STDUSER.EXE") || status=$?
  wineserver -w

  if [ "$windowsBefore" != "$(listing "$windows")" ]; then
    echo "the Windows directory changed:" >&2
    diff <(echo "$windowsBefore") <(listing "$windows") >&2 || true
    status=1
  fi
  if [ "$programBefore" != "$(listing "$program")" ]; then
    echo "the program's folder changed:" >&2
    diff <(echo "$programBefore") <(listing "$program") >&2 || true
    status=1
  fi
  kept=$(find "$WINEPREFIX"/drive_c/users/*/AppData/Roaming/"QV Panel" -maxdepth 1 -type f -printf '%f\n' 2>/dev/null | sort | tr '\n' ' ' || true)
  if [ "$kept" != "FONTINFO.DAT QV_PANEL.INI " ]; then
    echo "the user's folder holds: $kept" >&2
    status=1
  fi
  exit $status
fi

work=$1
shift
mkdir -p "$work"
chmod 755 "$work"
if [ "$(id -u)" -eq 0 ]; then
  id -u "$user" >/dev/null 2>&1 || useradd --create-home --user-group "$user"
  as_user() { runuser -u "$user" -- "$@"; }
  owner=$user
else
  as_user() { "$@"; }
  owner=$(id -un)
fi

# The prefix belongs to the user; one left by another user is made anew.
if [ -e "$work/prefix" ] && [ "$(stat -c %U "$work/prefix")" != "$owner" ]; then
  chmod -R u+w "$work/prefix"
  rm -rf "$work/prefix"
fi
if [ ! -e "$work/prefix" ]; then
  mkdir "$work/prefix"
  [ "$(id -u)" -eq 0 ] && chown "$user:" "$work/prefix"
fi

# The program's folder: the caller's (root's), read-only for everyone.
program=$work/program
[ -d "$program" ] && chmod u+w "$program"
rm -rf "$program"
mkdir "$program"
cp "$@" "$program/"
chmod 444 "$program"/*
chmod 555 "$program"

as_user bash "${BASH_SOURCE[0]}" --user-part "$work"
