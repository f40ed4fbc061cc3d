#!/usr/bin/env bash
# Fuzzes the headless runner's input-file parser with libFuzzer for SECONDS (default 60):
#   bash scripts/fuzz.sh 600
# Builds in build-fuzz/ with clang (installing clang-14 and libfuzzer-14-dev when missing),
# starts from the seed corpus fuzz/corpus/input and keeps the inputs it finds in
# build-fuzz/corpus/input. A crashing input is saved under build-fuzz/crashes/ and the script
# exits non-zero.
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/install-deps.sh

missing=()
for p in clang-14 libfuzzer-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPLITFALL_FUZZ=ON \
  -DSPLITFALL_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "${JOBS:-6}" --target splitfall_fuzz_input
mkdir -p build-fuzz/corpus/input build-fuzz/crashes
./build-fuzz/splitfall_fuzz_input -max_total_time="$seconds" -max_len=8192 -timeout=10 \
  -dict=fuzz/input.dict -artifact_prefix=build-fuzz/crashes/ -print_final_stats=1 \
  build-fuzz/corpus/input fuzz/corpus/input
