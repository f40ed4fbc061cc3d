#!/usr/bin/env bash
# Checks that ARM64 plays the same game as x86-64, on a Debian 12 x86-64 machine:
#  1. sets up the arm64 multiarch packages, Debian's cross toolchain and qemu (changes the
#     machine's packages: not part of .ci/run);
#  2. builds Box2D 2.4.1 from Debian's source package for arm64 with -ffp-contract=off (Debian's
#     own arm64 build fuses multiply-adds) into build-arm64/deps;
#  3. cross-builds the game and its tests (cmake/aarch64-linux-gnu.cmake) and checks that no
#     fused multiply-add is left in the program;
#  4. runs the whole test suite under qemu;
#  5. plays 15 seeded bot fights on both CPUs (fresh data folders each) and compares their
#     reports and traces byte for byte.
# Usage: bash scripts/arm64-check.sh [--skip-setup]. Builds in build/ (x86-64, as the README's
# build command) and build-arm64/. Exits non-zero on any failure.
set -uo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
jobs=${SPLITFALL_JOBS:-8}
host_build=$repo/build
arm_build=$repo/build-arm64
deps=$arm_build/deps
runs=$arm_build/runs
scenes=(Classic_1 Classic_5 Classic_10 Dojo_3 Foundry_5)
seeds=(1 7 42)
frames=6000
date=2027-01-01  # the runs' local date, so a run across midnight compares too
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
apt=(apt-get -o DPkg::Lock::Timeout=900 -y -qq --no-install-recommends)
export DEBIAN_FRONTEND=noninteractive

step() { printf '\n== %s\n' "$*"; }
fail() {
    printf '\narm64-check: FAILED: %s\n' "$*" >&2
    exit 1
}
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

setup_packages() {
    step "arm64 packages"
    bash scripts/install-deps.sh || fail "host packages"
    if ! dpkg --print-foreign-architectures | grep -qx arm64; then
        "${sudo_cmd[@]}" dpkg --add-architecture arm64 || fail "dpkg --add-architecture arm64"
    fi
    # apt-get source needs the source lists.
    if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
            "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/splitfall-deb-src.sources >/dev/null
    fi
    "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq || fail "apt-get update"
    "${sudo_cmd[@]}" "${apt[@]}" install crossbuild-essential-arm64 qemu-user-static binfmt-support dpkg-dev ||
        fail "cross toolchain and qemu"
    # libsdl2-mixer-dev:arm64 would pull libjack-jackd2-0:arm64, which conflicts with the host's
    # JACK1; the arm64 JACK1 library satisfies it.
    "${sudo_cmd[@]}" "${apt[@]}" install libjack0:arm64 || fail "libjack0:arm64"
    "${sudo_cmd[@]}" "${apt[@]}" install libsdl2-dev:arm64 libsdl2-ttf-dev:arm64 libsdl2-mixer-dev:arm64 \
        libsdl2-image-dev:arm64 libfontconfig-dev:arm64 libsqlite3-dev:arm64 libgtest-dev:arm64 libgmock-dev:arm64 ||
        fail "arm64 -dev packages"
    # Without binfmt_misc mounted the tests' child processes (the program run by a test) cannot
    # exec an arm64 binary.
    if [ ! -e /proc/sys/fs/binfmt_misc/status ]; then
        "${sudo_cmd[@]}" mount binfmt_misc -t binfmt_misc /proc/sys/fs/binfmt_misc || fail "mounting binfmt_misc"
    fi
    "${sudo_cmd[@]}" update-binfmts --enable qemu-aarch64 || fail "update-binfmts --enable qemu-aarch64"
}

build_box2d() {
    step "Box2D 2.4.1 for arm64 from Debian's source, -ffp-contract=off"
    if [ -f "$deps/lib/cmake/box2d/box2dConfig.cmake" ]; then
        echo "already in $deps"
        return
    fi
    local src=$arm_build/box2d-source
    rm -rf "$src" && mkdir -p "$src"
    (cd "$src" && apt-get source box2d=2.4.1-3 >/dev/null) || fail "apt-get source box2d"
    local tree
    tree=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name 'box2d-*' | head -n 1)
    [ -n "$tree" ] || fail "no box2d source tree in $src"
    cmake -S "$tree" -B "$arm_build/box2d-build" -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/aarch64-linux-gnu.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS=-ffp-contract=off -DBUILD_SHARED_LIBS=OFF \
        -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF \
        -DCMAKE_INSTALL_PREFIX="$deps" >"$arm_build/box2d.log" 2>&1 &&
        cmake --build "$arm_build/box2d-build" -j"$jobs" >>"$arm_build/box2d.log" 2>&1 &&
        cmake --install "$arm_build/box2d-build" >>"$arm_build/box2d.log" 2>&1 ||
        fail "building Box2D (see $arm_build/box2d.log)"
}

build_host() {
    step "x86-64 build ($host_build)"
    cmake -S . -B "$host_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPLITFALL_WERROR=ON "${launcher[@]}" >/dev/null &&
        cmake --build "$host_build" -j"$jobs" --target splitfall >/dev/null || fail "x86-64 build"
}

build_arm() {
    step "arm64 cross build ($arm_build)"
    # The JNI bridge's tests need a JVM of the target's; they run in the x86-64 suite.
    cmake -S . -B "$arm_build" -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/aarch64-linux-gnu.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPLITFALL_WERROR=ON -DSPLITFALL_BENCH=OFF \
        -DCMAKE_DISABLE_FIND_PACKAGE_JNI=ON -Dbox2d_DIR="$deps/lib/cmake/box2d" "${launcher[@]}" >"$arm_build/configure.log" 2>&1 ||
        fail "configuring the arm64 build (see $arm_build/configure.log)"
    cmake --build "$arm_build" -j"$jobs" >"$arm_build/build.log" 2>&1 || fail "arm64 build (see $arm_build/build.log)"
    local warnings
    warnings=$(grep -c 'warning:' "$arm_build/build.log")
    echo "built, $warnings warnings"
    # aarch64's fused multiply-adds: scalar fmadd/fmsub/fnmadd/fnmsub and vector fmla/fmls.
    local fused
    fused=$(aarch64-linux-gnu-objdump -d "$arm_build/splitfall" | grep -cwE 'fn?madd|fn?msub|fmla|fmls')
    echo "fused multiply-adds in the arm64 program: $fused"
    [ "$fused" -eq 0 ] || fail "$fused fused multiply-add instructions in build-arm64/splitfall"
}

suite_result=""
run_suite() {
    step "test suite under qemu (ctest -j$jobs)"
    (cd "$arm_build" && ctest -j"$jobs" --output-on-failure >"$arm_build/ctest.log" 2>&1)
    local status=$?
    suite_result=$(grep -E 'tests passed|tests failed' "$arm_build/ctest.log" | tail -n 1)
    local skipped
    skipped=$(grep -c '(Skipped)' "$arm_build/ctest.log")
    [ "$skipped" -eq 0 ] || suite_result="$suite_result ($skipped skipped: what the emulator lacks)"
    echo "${suite_result:-no ctest summary} (log: $arm_build/ctest.log)"
    return $status
}

# One bot fight: report and trace into $runs/<arch>/<scene>-<seed>.{json,jsonl}, on a fresh data folder.
play() {
    local arch=$1 program=$2 scene=$3 seed=$4
    local out=$runs/$arch/$scene-$seed
    rm -rf "$out.data" && mkdir -p "$out.data"
    "$program" --headless --autoplay --renderer null --scene "$scene" --seed "$seed" --frames "$frames" \
        --date "$date" --data-dir "$out.data" --report "$out.json" --trace "$out.jsonl" >"$out.log" 2>&1
}

# The first trace line (one per frame, from frame 1) that differs, or nothing.
first_divergence() {
    cmp "$1" "$2" 2>/dev/null | sed -n 's/.* line \([0-9]*\).*/\1/p'
}

identical=0
compare_runs() {
    step "$(( ${#scenes[@]} * ${#seeds[@]} )) seeded bot runs, $frames frames, on both CPUs"
    rm -rf "$runs" && mkdir -p "$runs/x86_64" "$runs/arm64"
    local pids=() scene seed
    for scene in "${scenes[@]}"; do
        for seed in "${seeds[@]}"; do
            play x86_64 "$host_build/splitfall" "$scene" "$seed" &
            pids+=($!)
            play arm64 "$arm_build/splitfall" "$scene" "$seed" &
            pids+=($!)
            if [ ${#pids[@]} -ge "$jobs" ]; then
                wait "${pids[@]}"
                pids=()
            fi
        done
    done
    wait "${pids[@]}"
    # The reports hold no wall-clock value (a headless run's realTime is its virtual clock, and
    # the date is fixed): they are compared whole.
    for scene in "${scenes[@]}"; do
        for seed in "${seeds[@]}"; do
            local a=$runs/x86_64/$scene-$seed b=$runs/arm64/$scene-$seed
            if [ ! -s "$a.json" ] || [ ! -s "$b.json" ]; then
                printf '  %-12s seed %-3s  NO REPORT (see %s.log, %s.log)\n' "$scene" "$seed" "$a" "$b"
            elif cmp -s "$a.json" "$b.json" && cmp -s "$a.jsonl" "$b.jsonl"; then
                printf '  %-12s seed %-3s  identical (outcome %s)\n' "$scene" "$seed" \
                    "$(sed -n 's/^ *"outcome": *"\{0,1\}\([a-z]*\)"\{0,1\},\{0,1\}$/\1/p' "$a.json" | head -n 1)"
                identical=$((identical + 1))
            else
                printf '  %-12s seed %-3s  DIFFERENT, trace first differs at line %s\n' "$scene" "$seed" \
                    "$(first_divergence "$a.jsonl" "$b.jsonl")"
            fi
        done
    done
}

main() {
    if [ "${1:-}" != "--skip-setup" ]; then setup_packages; fi
    mkdir -p "$arm_build"
    build_box2d
    build_host
    build_arm
    local suite_ok=1
    run_suite || suite_ok=0
    compare_runs
    local total=$(( ${#scenes[@]} * ${#seeds[@]} ))
    step "summary"
    echo "suite under qemu: ${suite_result:-did not run}"
    echo "bot runs identical on x86-64 and arm64: $identical of $total"
    if [ $suite_ok -eq 1 ] && [ $identical -eq $total ]; then
        echo "arm64-check: OK"
        exit 0
    fi
    fail "the suite under qemu or the bot runs (see above)"
}

main "$@"
