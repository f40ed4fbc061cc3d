#!/usr/bin/env bash
# Builds everything (the game, the tests, the benchmarks) with clang 16 and warnings as errors,
# against GCC's libstdc++ as the normal build, and runs the whole test suite: the phone's
# compiler is clang, so the code must stay clean under it as well as under GCC.
#   bash scripts/clang-check.sh
# Installs clang-16 when missing; builds in build-clang/ (ccache is used when installed).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/install-deps.sh

if ! command -v clang++-16 >/dev/null; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends clang-16
fi

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
jobs="${JOBS:-$(nproc)}"
cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPLITFALL_WERROR=ON \
  -DCMAKE_CXX_COMPILER=clang++-16 "${launcher[@]}" >/dev/null
cmake --build build-clang -j "$jobs"
(cd build-clang && ctest --output-on-failure -j "$jobs")
echo "clang 16: the build has no warnings and every test passed."
