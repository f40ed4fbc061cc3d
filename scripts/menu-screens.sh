#!/usr/bin/env bash
# Regenerates the screenshots of the main menu's panels under docs/screens/menu/: the daily
# window, title, options, booster shop, exit question, hub, mode list and level list, and in a
# second run the leaderboard, the friends window and the free coins panel, at
# 1280x720, 2340x1080 and 1024x768, in both languages. One headless run from boot per size and
# language walks the panels by clicks on a fresh data folder.
#   bash scripts/menu-screens.sh [BUILD_DIR]     (default: build)
set -euo pipefail

source "$(dirname "$0")/screens-setup.sh" "$@"
out="$root/docs/screens/menu"

# Clicks wait for the fades (a second at the opening, a quarter second per switch) and each
# shot waits for the camera sweep to come back.
input='[{"frame": 70, "click": "btnCloseDaily"},
  {"frame": 102, "click": "btnOptions"}, {"frame": 112, "click": "btnOptionsBack"},
  {"frame": 140, "click": "btnBoosters"}, {"frame": 172, "click": "btnBackBoosters"},
  {"frame": 200, "click": "btnExit"}, {"frame": 212, "click": "btnNoExit"},
  {"frame": 220, "click": "btnOnePlayer"}, {"frame": 252, "click": "btnModes"},
  {"frame": 282, "click": "btnMode_Classic"}]'
shots="65:daily 100:title 110:options 170:boosters 210:exit 250:hub 280:modes 312:levels"
side_input='[{"frame": 70, "click": "btnCloseDaily"},
  {"frame": 102, "click": "btnLeaderboard"}, {"frame": 132, "click": "btnBackLeaderboard"},
  {"frame": 160, "click": "btnSocial"}, {"frame": 192, "click": "btnBackSocial"},
  {"frame": 220, "click": "btnVideoCoins"}]'
side_shots="130:leaderboard 190:social 250:video-coins"

for language in DefaultLanguage ChineseSimplified; do
    short="$([[ $language == ChineseSimplified ]] && echo zh || echo en)"
    for size in 1280x720 2340x1080 1024x768; do
        dir="$work/$short-$size"
        target="$out/$short/$size"
        mkdir -p "$dir/data" "$target"
        printf '%s' "$input" > "$dir/input.json"
        args=()
        for shot in $shots; do args+=(--screenshot "${shot%%:*}:$target/${shot#*:}.png"); done
        "$game" --headless --frames 320 --seed 1 --date 2027-03-10 --data-dir "$dir/data" --input "$dir/input.json" \
            --resolution "$size" --language "$language" --report "$dir/report.json" "${args[@]}" > "$dir/log.txt" 2>&1 ||
            { cat "$dir/log.txt" >&2; exit 2; }
        require_clicks "$dir/report.json" "$short $size"
        mkdir -p "$dir/side"
        printf '%s' "$side_input" > "$dir/side/input.json"
        args=()
        for shot in $side_shots; do args+=(--screenshot "${shot%%:*}:$target/${shot#*:}.png"); done
        "$game" --headless --frames 260 --seed 1 --date 2027-03-10 --data-dir "$dir/side" --input "$dir/side/input.json" \
            --resolution "$size" --language "$language" --report "$dir/side/report.json" "${args[@]}" > "$dir/side/log.txt" 2>&1 ||
            { cat "$dir/side/log.txt" >&2; exit 2; }
        require_clicks "$dir/side/report.json" "$short $size (side panels)"
        echo "$target"
    done
done
