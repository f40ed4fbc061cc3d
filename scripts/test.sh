#!/usr/bin/env bash
# Installs what the project needs, checks that includes follow the layers and close no circle,
# then builds and runs every test twice: in the normal build and under AddressSanitizer +
# UndefinedBehaviorSanitizer; then once more under ThreadSanitizer (scripts/tsan.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/install-deps.sh
jobs="${JOBS:-$(nproc)}"
bash scripts/check-layers.sh
bash scripts/check-circles.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPLITFALL_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")
./build/splitfall --headless --frames 600

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DSPLITFALL_SANITIZE=ON -DSPLITFALL_BENCH=OFF -DSPLITFALL_WERROR=ON >/dev/null
cmake --build build-asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --output-on-failure -j "$jobs")
JOBS="$jobs" bash scripts/tsan.sh
echo "All tests passed in the normal and the sanitizer builds."
