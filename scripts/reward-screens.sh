#!/usr/bin/env bash
# Regenerates the screenshots of the menu's rewards, docs/screens/video-coins.png (the video
# panel) and docs/screens/social.png (the social window just after a share paid), at 1280x720,
# from one headless run from boot on a fresh data folder: the daily reward is collected
# first, which arms the videos and the social rewards.
#   bash scripts/reward-screens.sh [BUILD_DIR]     (default: build)
set -euo pipefail

source "$(dirname "$0")/screens-setup.sh" "$@"
out="$root/docs/screens"

# The daily window closes 1.5 s after the collection; each panel's card takes 0.25 s to open.
printf '%s' '[{"frame": 70, "click": "btnDay1"},
  {"frame": 170, "click": "btnSocial"}, {"frame": 190, "click": "btnShare"},
  {"frame": 230, "click": "btnBackSocial"}, {"frame": 240, "click": "btnVideoCoins"}]' > "$work/input.json"
mkdir -p "$work/data"
"$game" --headless --frames 345 --seed 1 --date 2027-03-10 --data-dir "$work/data" --input "$work/input.json" \
    --report "$work/report.json" --screenshot "205:$out/social.png" --screenshot "340:$out/video-coins.png" \
    > "$work/log.txt" 2>&1 || { cat "$work/log.txt" >&2; exit 2; }
require_clicks "$work/report.json" "rewards"
echo "wrote $out/social.png and $out/video-coins.png"
