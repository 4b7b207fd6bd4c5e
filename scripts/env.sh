# Sourced by the other scripts: one quiet Wine prefix per checkout, and a
# display (Xvfb when none is set).
QV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QV_BUILD=${QV_BUILD:-$QV_ROOT/build}
export WINEPREFIX=${WINEPREFIX:-$QV_BUILD/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
# No desktop integration, no .NET or HTML engine, and no debugger: a program
# that crashes ends at once instead of waiting in a debugger that nobody
# answers.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-winemenubuilder.exe=d;mscoree=d;mshtml=d;winedbg.exe=d}
export WINEARCH=win64

# Starts Xvfb on a free display number when there is no DISPLAY; the server
# is left for the caller's shell to stop (qv_stop_display).
qv_ensure_display() {
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then return 0; fi
  local n
  for n in $(seq 90 120); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    QV_XVFB_PID=$!
    export DISPLAY=":$n"
    local i
    for i in $(seq 1 50); do
      xdpyinfo >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    kill "$QV_XVFB_PID" 2>/dev/null
  done
  echo "could not start Xvfb" >&2
  return 1
}

qv_stop_display() {
  [ -n "${QV_XVFB_PID:-}" ] && kill "$QV_XVFB_PID" 2>/dev/null
  QV_XVFB_PID=
}

# Wine's own fonts (Marlett draws the caption buttons' glyphs) are installed
# in the system's Wine data folder, which Debian's Wine does not read: a
# prefix sees them only in its own C:\windows\Fonts. Files already there are
# kept.
qv_install_wine_fonts() {
  local fonts="$WINEPREFIX/drive_c/windows/Fonts"
  [ -d /usr/share/wine/fonts ] || return 0
  mkdir -p "$fonts"
  cp -n /usr/share/wine/fonts/* "$fonts/" 2>/dev/null || true
}

# Creates the prefix once; later calls cost nothing. Wine's windows are not
# handed to a window manager: under Xvfb there is none, and Wine would wait
# for it on every window it hides.
qv_ensure_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$(dirname "$WINEPREFIX")"
    wineboot -i >/dev/null 2>&1
    wineserver -w
  fi
  qv_install_wine_fonts
  if [ ! -f "$WINEPREFIX/.qv-configured" ]; then
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.qv-configured"
  fi
}
