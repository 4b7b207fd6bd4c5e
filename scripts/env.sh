# Sourced by the other scripts: one quiet Wine prefix per checkout, and a
# display (Xvfb when none is set).
QV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QV_BUILD=${QV_BUILD:-$QV_ROOT/build}
# The program's own folder in the build: QVPANEL.EXE, BWCC.DLL and RODA.DLL,
# what the release zip holds and nothing else (test programs are in bin/).
QV_PROGRAM=$QV_BUILD/program
export WINEPREFIX=${WINEPREFIX:-$QV_BUILD/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
# No desktop integration, no .NET or HTML engine, and no debugger: a program
# that crashes ends at once instead of waiting in a debugger that nobody
# answers.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-winemenubuilder.exe=d;mscoree=d;mshtml=d;winedbg.exe=d}
export WINEARCH=win64
# Wine makes Unix file names in the locale's character set: only a UTF-8
# locale can hold a folder named in any script. LC_ALL, so that a user's own
# setting cannot put a legacy character set in its place.
export LANG=C.UTF-8 LC_ALL=C.UTF-8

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

# A prefix of its own for the tests and benchmarks of a crowded machine: a
# thousand more font families (made once by tools/make_font_families.py and
# kept under build/), so that every other prefix keeps the usual fonts.
# Debian's python3 is named in full: it is the one that has fontTools.
QV_FAMILIES=1000
QV_FAMILIES_PREFIX=$QV_BUILD/families-prefix
qv_ensure_families_prefix() {
  /usr/bin/python3 "$QV_ROOT/tools/make_font_families.py" "$QV_BUILD/font-families" "$QV_FAMILIES"
  (
    export WINEPREFIX=$QV_FAMILIES_PREFIX
    qv_ensure_prefix
    local fonts=$WINEPREFIX/drive_c/windows/Fonts
    if ! cmp -s "$QV_BUILD/font-families/.made" "$fonts/.families"; then
      rm -f "$fonts"/thousand*.ttf
      cp "$QV_BUILD/font-families"/*.ttf "$fonts/"
      cp "$QV_BUILD/font-families/.made" "$fonts/.families"
    fi
  )
}

# A private print server for the tests: cupsd on a socket under build/, with
# one PDF queue, so that Wine lists a real raster printer. The machine's own
# CUPS is neither used nor touched (CUPS_SERVER points every client, Wine
# included, at this socket). Safe to run again: a server left by an earlier
# run is stopped first.
QV_PRINTER=QV_Test_PDF
qv_start_cups() {
  local root=$QV_BUILD/cups
  mkdir -p "$root/etc/ppd" "$root/spool/tmp" "$root/cache" "$root/state" "$root/log"
  qv_stop_cups
  local socket=$root/cups.sock
  # A socket's path has room for 107 bytes; a deep checkout uses /tmp.
  if [ ${#socket} -gt 100 ]; then socket=/tmp/qv-cups-$(echo "$root" | md5sum | cut -c1-12).sock; fi
  local user=
  [ "$(id -u)" -ne 0 ] && user="User $(id -un)
Group $(id -gn)"
  cat > "$root/cups-files.conf" <<CONF
ServerRoot $root/etc
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
$user
CONF
  cat > "$root/cupsd.conf" <<CONF
Listen $socket
Browsing No
LogLevel warn
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  # Both live in /usr/sbin, which a user's PATH may leave out.
  local sbin=/usr/sbin
  "$sbin/cupsd" -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" >>"$root/log/cupsd.out" 2>&1 &
  echo $! > "$root/cupsd.pid"
  export CUPS_SERVER=$socket
  local i
  for i in $(seq 1 100); do
    [ -S "$socket" ] && lpstat -r >/dev/null 2>&1 && break
    sleep 0.1
  done
  local out
  if ! out=$("$sbin/lpadmin" -p "$QV_PRINTER" -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>&1); then
    echo "$out" >&2
    return 1
  fi
}

# The test printer as programs see it in WIN.INI's [devices]. Wine writes the
# entry when it first finds the queue, and takes it away again when a Wine
# program runs while the private server is down (scripts/run.sh, a test
# program started by hand); it would then not come back in this prefix.
qv_ensure_test_printer() {
  grep -qs "^\"$QV_PRINTER\"=\"wineps.drv,CUPS:$QV_PRINTER\"" "$WINEPREFIX/user.reg" && return 0
  wine reg add 'HKCU\Software\Microsoft\Windows NT\CurrentVersion\Devices' /v "$QV_PRINTER" /t REG_SZ \
    /d "wineps.drv,CUPS:$QV_PRINTER" /f >/dev/null 2>&1
  wineserver -w
}

qv_stop_cups() {
  local pidfile=$QV_BUILD/cups/cupsd.pid pid
  [ -f "$pidfile" ] || return 0
  pid=$(cat "$pidfile")
  # Only our own server: the pid must still be a cupsd started on our config.
  if grep -qs "$QV_BUILD/cups/cupsd.conf" "/proc/$pid/cmdline"; then
    kill "$pid" 2>/dev/null || true
    local i
    for i in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  fi
  rm -f "$pidfile"
}
