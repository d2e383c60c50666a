#!/usr/bin/env bash
# Cross-builds the Windows program and its suites (scripts/build-windows.sh), then runs the
# engine and application GoogleTest suites and the packaged program's smoke checks under
# Wine, headless, in the private prefix build-windows/wineprefix (made on the first run).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build-windows.sh
version="$(sed -n 's/^project(norva_calculator VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"

export WINEPREFIX="$PWD/build-windows/wineprefix"
wineserver=/usr/lib/wine/wineserver
if [[ ! -x $wineserver ]]; then wineserver="$(command -v wineserver)"; fi
scripts/wine-run.sh wineboot --init
# One wine server for the whole run instead of one per program start.
WINEDEBUG=-all "$wineserver" -p </dev/null >/dev/null 2>&1 &
trap '"$wineserver" -k 2>/dev/null || true' EXIT

ctest --test-dir build-windows --output-on-failure --no-tests=error
bash scripts/windows-smoke.sh "dist/norva-calculator-$version-windows-x64.zip"
