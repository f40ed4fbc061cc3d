#!/usr/bin/env bash
# Regenerates docs/screens/boosters-shop.png (the booster shop from a fresh install) and
# docs/screens/boosters-pause.png (Classic 1's pause panel with the booster counts, one health
# booster bought first), each from one headless run from boot by clicks.
#   bash scripts/booster-screens.sh [BUILD_DIR]     (default: build)
set -euo pipefail

source "$(dirname "$0")/screens-setup.sh" "$@"
out="$root/docs/screens"

shot() {  # NAME FRAMES SHOT_FRAME INPUT [ARGS...]
    local name="$1" frames="$2" at="$3" input="$4"
    shift 4
    mkdir -p "$work/$name"
    printf '%s' "$input" > "$work/$name/input.json"
    "$game" --headless --seed 1 --date 2027-03-10 --data-dir "$work/$name/data" --input "$work/$name/input.json" \
        --frames "$frames" --screenshot "$at:$out/$name.png" --report "$work/$name/report.json" "$@" \
        > "$work/$name/log.txt" 2>&1 || { cat "$work/$name/log.txt" >&2; exit 2; }
    require_clicks "$work/$name/report.json" "$name"
    echo "$out/$name.png"
}

shot boosters-shop 110 105 '[{"frame": 70, "click": "btnCloseDaily"}, {"frame": 75, "click": "btnBoosters"}]'
shot boosters-pause 660 655 '[{"frame": 70, "click": "btnCloseDaily"}, {"frame": 75, "click": "btnBoosters"},
  {"frame": 95, "click": "btnBuyHealth"}, {"frame": 100, "click": "btnBackBoosters"},
  {"frame": 120, "click": "btnOnePlayer"}, {"frame": 140, "click": "btnModes"},
  {"frame": 160, "click": "btnMode_Classic"}, {"frame": 180, "click": "btnLevel1"},
  {"frame": 620, "click": "btnPause"}]' --autoplay
