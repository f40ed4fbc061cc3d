#!/usr/bin/env bash
# Regenerates the screenshots of the in-match screens under docs/screens/match/: each screen
# at 1280x720, 2340x1080 and 1024x768, in both languages, taken by the headless runner with
# clicks by name. A first run of each fight (without drawing) finds the frame its end screen
# opens, so the banner and end-screen shots follow the fight wherever it ends.
#   bash scripts/screens.sh [BUILD_DIR]     (default: build; JOBS=6 runs in parallel)
set -euo pipefail

source "$(dirname "$0")/screens-setup.sh" "$@"
out="$root/docs/screens/match"
jobs="${JOBS:-6}"

# Each fight: the input events and the shots as "FRAME:NAME"; the end screen is shot at E+40 and
# the banner at E-150 (E: the frame the end screen opens). The level run switches to the
# right-hand stick layout in its pause. Each run starts from a fresh profile, so the level first
# shows its tutorial, closed at frame 56.
level_input='[{"frame": 56, "click": "btnDone"}, {"frame": 70, "click": "btnStartMission"}, {"frame": 420, "click": "btnPause"},
  {"frame": 462, "click": "btnJoyLeft"}, {"frame": 470, "click": "btnResume"}]'
lose_input='[{"frame": 56, "click": "btnDone"}, {"frame": 70, "click": "btnStartMission"}]'
solo_input='[{"frame": 420, "click": "btnPause"}, {"frame": 470, "click": "btnSoloResume"}]'

# The last frame whose time scale drops to 0 (the end screen opening), from a trace.
end_frame() {
    local scene="$1" input="$2"; shift 2
    local dir="$work/find-${scene// /_}"
    mkdir -p "$dir/data"
    printf '%s' "$input" > "$dir/input.json"
    "$game" --headless --scene "$scene" --frames 6000 --seed 1 --data-dir "$dir/data" --renderer null \
        --input "$dir/input.json" --trace "$dir/trace.jsonl" "$@" > /dev/null 2>&1
    end_frame_in "$dir/trace.jsonl"
}

# shoot SCENE INPUT SHOTS LANGUAGE SIZE [runner options...]: one drawn run with its shots.
shoot() {
    local scene="$1" input="$2" shots="$3" language="$4" size="$5"; shift 5
    local short; short="$([[ $language == ChineseSimplified ]] && echo zh || echo en)"
    local dir="$work/run-${scene// /_}-$language-$size"
    local target="$out/$short/$size"
    mkdir -p "$dir/data" "$target"
    printf '%s' "$input" > "$dir/input.json"
    local args=() last=0 shot frame name
    for shot in $shots; do
        frame="${shot%%:*}"; name="${shot#*:}"
        args+=(--screenshot "$frame:$target/$name.png")
        (( frame > last )) && last=$frame
    done
    "$game" --headless --scene "$scene" --frames "$last" --seed 1 --data-dir "$dir/data" --language "$language" \
        --resolution "$size" --input "$dir/input.json" "${args[@]}" "$@" > "$dir/log.txt" 2>&1 ||
        { echo "[error] $scene $language $size failed:" >&2; tail -3 "$dir/log.txt" >&2; return 1; }
}

win_end="$(end_frame Classic_1 "$level_input")"
lose_end="$(end_frame Classic_5 "$lose_input")"
solo_end="$(end_frame "2 Player" "$solo_input" --autoplay)"

level_shots="60:mission 100:countdown 300:countdown-go 400:hud 460:pause 520:hud-right-hand $((win_end - 150)):win-banner $((win_end + 40)):end-won"
lose_shots="$((lose_end - 150)):lose-banner $((lose_end + 40)):end-lost"
solo_shots="400:two-player-hud 460:two-player-pause $((solo_end + 40)):two-player-result"

rm -rf "$out"
pids=()
for language in DefaultLanguage ChineseSimplified; do
    for size in 1280x720 2340x1080 1024x768; do
        shoot Classic_1 "$level_input" "$level_shots" "$language" "$size" &
        pids+=($!)
        shoot Classic_5 "$lose_input" "$lose_shots" "$language" "$size" &
        pids+=($!)
        shoot "2 Player" "$solo_input" "$solo_shots" "$language" "$size" --autoplay &
        pids+=($!)
        while (( $(jobs -rp | wc -l) >= jobs )); do wait -n || true; done
    done
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
(( failed == 0 )) || { echo "[error] some screenshots failed" >&2; exit 1; }
echo "Screenshots in $out"
