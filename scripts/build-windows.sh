#!/usr/bin/env bash
# Cross-builds the Windows program (x86-64, mingw-w64) and its engine and application test
# suites into build-windows/, then packs dist/norva-calculator-<version>-windows-x64.zip:
# the program (static, the interface compiled in) and a short Turkish read-me.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --windows

# The interface is compiled into the program: build it first when it is missing.
if [[ ! -f ui/dist/index.html ]]; then
  if [[ ! -f ui/node_modules/.package-lock.json || ui/package-lock.json -nt ui/node_modules/.package-lock.json ]]; then
    (cd ui && npm ci --no-audit --no-fund)
  fi
  (cd ui && npm run build)
fi

# The build step that compresses the interface runs here, so it is built for this machine.
tools=build-windows/host-tools
mkdir -p "$tools"
if [[ ! -x $tools/embed_assets || shell/desktop/tools/embed_assets.cpp -nt $tools/embed_assets ]]; then
  g++ -std=c++20 -O2 shell/desktop/tools/embed_assets.cpp -lz -o "$tools/embed_assets"
fi

cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/wine-run.sh" \
  -DNORVA_HOST_EMBED_ASSETS="$PWD/$tools/embed_assets" \
  -DNORVA_BUILD_BENCH=OFF
cmake --build build-windows

version="$(sed -n 's/^project(norva_calculator VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
package="dist/norva-calculator-$version-windows-x64.zip"
staging="build-windows/package"
rm -rf "$staging" "$package"
mkdir -p "$staging" dist
cp build-windows/norva-calculator.exe "$staging/"
# Windows' own editors expect CRLF line ends.
sed 's/$/\r/' packaging/windows/BENIOKU.txt >"$staging/BENIOKU.txt"
(cd "$staging" && cmake -E tar cf "../../$package" --format=zip norva-calculator.exe BENIOKU.txt)
echo "$package"
