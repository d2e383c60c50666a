#!/usr/bin/env bash
# Runs a Windows program under Wine: the build's private prefix (build-windows/wineprefix,
# or NORVA_WINEPREFIX), no display, no Wine messages, no Mono or Gecko installers. The exit
# code is the program's. CTest uses this as the cross build's emulator.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export WINEPREFIX="${NORVA_WINEPREFIX:-$root/build-windows/wineprefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
wine=/usr/lib/wine/wine64
if [[ ! -x $wine ]]; then wine="$(command -v wine64 || command -v wine)"; fi
exec "$wine" "$@"
