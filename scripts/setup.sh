#!/usr/bin/env bash
# Installs what building, running and testing need on a Debian machine.
# Safe to run again: only missing packages are installed.
set -euo pipefail
# passwd (useradd) and util-linux (runuser): the test run as a standard user.
packages=(cmake make g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
          wine wine64 xvfb x11-utils xauth imagemagick googletest
          fonts-dejavu-core fonts-liberation fonts-wine fontconfig python3 python3-fonttools clang libclang-rt-dev llvm procps
          cups-daemon cups-client printer-driver-cups-pdf zip unzip passwd util-linux findutils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=; [ "$(id -u)" -ne 0 ] && SUDO=sudo
  $SUDO apt-get update -q
  # The packages' own service start is refused: the tests run a private
  # print server of their own (scripts/env.sh) and leave the machine's alone.
  # The file is marked as ours, so that one left by a run that was killed
  # before it could remove it is known and taken away next time.
  policy=/usr/sbin/policy-rc.d
  mark='# qv-panel setup'
  if grep -qs "^$mark" "$policy"; then $SUDO rm -f "$policy"; fi
  if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\n%s\nexit 101\n' "$mark" | $SUDO tee "$policy" >/dev/null
    $SUDO chmod 755 "$policy"
    trap '$SUDO rm -f "$policy"' EXIT
  fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
