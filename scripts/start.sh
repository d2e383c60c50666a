#!/usr/bin/env bash
# Sets up, builds and starts Norva Calculator Studio: the desktop window when a display is
# available, otherwise the local server whose address is printed (open it in a browser).
# Arguments are passed to the program unchanged (invoke, batch, serve ...).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/build.sh
if (($# > 0)); then
  exec build/norva-calculator "$@"
fi
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec build/norva-calculator
fi
echo "Ekran bulunamadı: arayüz yerel sunucudan sunuluyor; aşağıdaki adresi bir tarayıcıda açın." >&2
exec build/norva-calculator serve
