#!/usr/bin/env bash
# Sets up, builds and runs every test: the optimised build, then the same suites under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the interface's tests, then the fuzz
# targets for about a minute each (NORVA_FUZZ_SECONDS changes that), and last the Windows
# cross build with its suites and the packaged program's smoke checks under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --windows
bash scripts/build.sh
ctest --test-dir build --output-on-failure --no-tests=error

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DNORVA_SANITIZE=ON \
  -DNORVA_BUILD_BENCH=OFF
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure --no-tests=error

# The interface: its logic under Vitest, then end-to-end in headless Chromium against
# build/norva-calculator serve.
(cd ui && npm test && npm run e2e)

# The fuzz targets (built with clang++ and libFuzzer in build-fuzz/), each run for a bounded
# time over its seeds; any crash, sanitizer report or timeout fails the run.
if command -v clang++ >/dev/null 2>&1; then
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DNORVA_BUILD_FUZZ=ON -DNORVA_BUILD_TESTS=OFF -DNORVA_BUILD_BENCH=OFF
  cmake --build build-fuzz --target expression_fuzzer request_fuzzer
  for target in expression request; do
    mkdir -p "build-fuzz/corpus/$target"
    build-fuzz/fuzz/${target}_fuzzer -max_total_time="${NORVA_FUZZ_SECONDS:-60}" -timeout=30 \
      -rss_limit_mb=2560 -max_len=4096 -artifact_prefix=build-fuzz/ -print_final_stats=1 \
      "build-fuzz/corpus/$target" "fuzz/seeds/$target"
  done
else
  echo "clang++ is not installed: the fuzz targets are skipped."
fi

# Windows: the cross build, its engine and application suites and the packaged program's
# smoke checks, all under Wine.
bash scripts/test-windows.sh
