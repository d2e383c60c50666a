#!/usr/bin/env bash
# Configures and builds the optimised program and tests into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

# The interface: install its packages when they are missing or older than the lock file,
# then build it into ui/dist, which the program serves.
if [[ ! -f ui/node_modules/.package-lock.json || ui/package-lock.json -nt ui/node_modules/.package-lock.json ]]; then
  (cd ui && npm ci --no-audit --no-fund)
fi
(cd ui && npm run build)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
