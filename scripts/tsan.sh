#!/usr/bin/env bash
# Builds the tests with ThreadSanitizer and runs those whose code runs on more than one
# thread: the store's writer (the store's own tests and runs that save to a file), the web
# connectivity check, the desktop device bridge, the owner-thread checks, the stop signals'
# watcher and, when a JDK is found, the JNI bridge's tests. A race it reports fails the test.
#
# Usage: tsan.sh   (JOBS=N sets the build's and the tests' parallelism)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
jobs="${JOBS:-$(nproc)}"

cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPLITFALL_TSAN=ON -DSPLITFALL_BENCH=OFF \
    -DSPLITFALL_WERROR=ON >/dev/null
targets=(splitfall_tests)
if grep -q '^splitfall_jni_tests:' <(cmake --build build-tsan --target help | sed 's/^\.\.\. //; s/ .*//; s/$/:/'); then
    targets+=(splitfall_jni_tests)
fi
cmake --build build-tsan -j "$jobs" --target "${targets[@]}"

# Suites, by the name ctest gives their tests ("Suite.Case", or "Rows/Suite.Case/Row").
suites='StoreWriterTest|StoreCrashTest|StoreConcurrencyTest|KeyValueStoreTest|StoreRecovery|StoreRecoveryTest'
suites+='|StoreLeftoverLogTest|StoreUnwritableTest|PlayerPrefs|CoinManagerTest|SaveFailureRun|AppLifecycleRun'
suites+='|HeadlessRun|WebConnectivityCheck|Addresses|Answers|StatusLines|DesktopBridgeTest|DesktopBridgeBadMessage'
suites+='|OwnerThread|OwnerThreadFork|BalanceStop|JniBridgeTest|JniBridgeBadMessage|JniBridgeRefusedCall|JniBridgeSdkCall'
threaded="^($suites)\\.|/($suites)\\."
(cd build-tsan && TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1" \
    ctest --output-on-failure -j "$jobs" -R "$threaded")
echo "No race found in the tests that run threads."
