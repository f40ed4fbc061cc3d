#!/usr/bin/env bash
# Fuzzes the parsers of every file the game reads with libFuzzer, each target for SECONDS
# (default 60), all at once, one core each:
#   bash scripts/fuzz.sh 600            # every target
#   bash scripts/fuzz.sh 600 level      # only the named ones
# The targets: input (the headless runner's input file), level (a level file), modes (the mode
# list), language (a language table) and replay (a recorded fight). Builds in build-fuzz/ with clang (installing clang-14
# and libFuzzer when missing). Each target starts from its seeds (fuzz/corpus/<target>, and for
# the content files the shipped ones: content/levels/*.json, content/levels/modes.json,
# content/Localization/*.txt), keeps what it finds in build-fuzz/corpus/<target>, saves a crashing
# input under build-fuzz/crashes/<target>/ and writes its log to build-fuzz/logs/<target>.log.
# Prints each target's figures; exits non-zero when any target crashed.
set -euo pipefail
seconds="${1:-60}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then targets=(input level modes language replay); fi
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/install-deps.sh

# libFuzzer comes with clang's runtime libraries; install it only when a fuzzer does not link.
fuzzer_links() {
  echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
    clang++-14 -fsanitize=fuzzer -x c++ - -o /dev/null 2>/dev/null
}
if ! command -v clang++-14 >/dev/null || ! fuzzer_links; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends clang-14 libfuzzer-14-dev
fi

CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPLITFALL_FUZZ=ON \
  -DSPLITFALL_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "${JOBS:-6}" --target "${targets[@]/#/splitfall_fuzz_}"

# The seed folders of a target, the shipped files copied into build-fuzz/seeds/<target>.
seeds() {
  local target="$1" folder="build-fuzz/seeds/$1"
  rm -rf "$folder"
  mkdir -p "$folder"
  case "$target" in
    level) find content/levels -maxdepth 1 -name '*.json' ! -name modes.json -exec cp {} "$folder" \; ;;
    modes) cp content/levels/modes.json "$folder" ;;
    language) cp content/Localization/*.txt "$folder" ;;
    replay) cp fuzz/corpus/replay/*.sfr "$folder" 2>/dev/null || true ;;
  esac
  echo "$folder"
  if [ -d "fuzz/corpus/$target" ]; then echo "fuzz/corpus/$target"; fi
}

# Crashes older than this run (kept from earlier ones) are not counted.
stamp="$(mktemp)"
trap 'rm -f "$stamp"' EXIT
pids=()
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$target" "build-fuzz/crashes/$target" build-fuzz/logs
  dict=()
  if [ -f "fuzz/$target.dict" ]; then dict=(-dict="fuzz/$target.dict"); fi
  mapfile -t seed_folders < <(seeds "$target")
  "./build-fuzz/splitfall_fuzz_$target" -max_total_time="$seconds" -max_len=8192 -timeout=10 \
    "${dict[@]}" -artifact_prefix="build-fuzz/crashes/$target/" -print_final_stats=1 \
    "build-fuzz/corpus/$target" "${seed_folders[@]}" >"build-fuzz/logs/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  status=0
  wait "${pids[$i]}" || status=$?
  log="build-fuzz/logs/$target.log"
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  corpus="$(find "build-fuzz/corpus/$target" -type f | wc -l)"
  crashes="$(find "build-fuzz/crashes/$target" -type f -newer "$stamp" | wc -l)"
  echo "$target: exit $status, ${runs:-?} executions, corpus $corpus files, crashes $crashes (log $log)"
  if [ "$status" -ne 0 ] || [ "$crashes" -ne 0 ]; then failed=1; fi
done
exit "$failed"
