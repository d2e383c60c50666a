#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Idempotent: only missing
# packages are installed, and apt's lists are refreshed only when something is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang-format
  nlohmann-json3-dev libfmt-dev libicu-dev libasio-dev
  libcpp-httplib-dev libssl-dev zlib1g-dev libsodium-dev libeigen3-dev
  libgtest-dev libbenchmark-dev libmuparser-dev
  chromium fonts-noto-color-emoji
  libwebkit2gtk-4.1-dev xvfb xauth xdg-utils
  clang libclang-rt-14-dev
)
# The Windows cross build and its tests under Wine (scripts/build-windows.sh, test-windows.sh).
if [[ "${1:-}" == --windows ]]; then
  packages+=(g++-mingw-w64-x86-64-posix mingw-w64 libz-mingw-w64-dev googletest wine64 curl unzip)
fi
# The interface is built with node and npm; a machine that already has node keeps its own.
if ! command -v node >/dev/null 2>&1; then packages+=(nodejs npm); fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} > 0)); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
fi
