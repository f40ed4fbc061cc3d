#!/usr/bin/env bash
# Regenerates docs/screens/sdk-interstitial.png: a level fought by the bot with the simulated
# SDK, shot a little after the interstitial that follows the end of the fight. A first run
# without drawing finds the frame the end screen opens.
#   bash scripts/sdk-screens.sh [BUILD_DIR]     (default: build)
set -euo pipefail

source "$(dirname "$0")/screens-setup.sh" "$@"

run=(--headless --scene Classic_1 --autoplay --seed 1 --sdk-simulate)
mkdir -p "$work/find" "$work/shot"
"$game" "${run[@]}" --frames 6000 --data-dir "$work/find" --renderer null --trace "$work/trace.jsonl" > /dev/null 2>&1
# The last frame whose time scale drops to 0: the end screen opens; the interstitial comes
# half a real second (30 frames) later.
end=$(end_frame_in "$work/trace.jsonl") || { echo "[error] the fight did not end within 6000 frames" >&2; exit 2; }
shot=$((end + 45))
"$game" "${run[@]}" --frames $((shot + 1)) --data-dir "$work/shot" \
    --screenshot "$shot:$root/docs/screens/sdk-interstitial.png" > /dev/null 2>&1
echo "docs/screens/sdk-interstitial.png (frame $shot; the fight ended in frame $end)"
