#!/usr/bin/env bash
# Sets up, builds and starts Norva Calculator Studio.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh
exec build/norva-calculator "$@"
