#!/usr/bin/env bash
# Builds the tests with ThreadSanitizer (in build-tsan/) and runs them all: every run that
# saves to a file has the store's writer thread beside the main one, and the web connectivity
# check, the desktop device bridge, the owner-thread checks, the stop signals' watcher and,
# when a JDK is found, the JNI bridge run threads of their own. A race reported fails its test.
#
# Usage: tsan.sh   (JOBS=N sets the build's and the tests' parallelism)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
jobs="${JOBS:-$(nproc)}"

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPLITFALL_TSAN=ON -DSPLITFALL_BENCH=OFF \
    -DSPLITFALL_WERROR=ON >/dev/null
cmake --build build-tsan -j "$jobs"
(cd build-tsan && TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1" ctest --output-on-failure -j "$jobs")
echo "No race found under ThreadSanitizer."
