#!/usr/bin/env bash
# Retakes the weapon screenshots under docs/screens/: armory.png, every weapon lying in the
# Armory at a phone's 2340x1080, and weapons-fight.png, armed enemies fighting in Classic_5.
#   bash scripts/weapon-screens.sh [BUILD_DIR]     (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:-$root/build}/splitfall"
out="$root/docs/screens"
[[ -x "$game" ]] || { echo "[error] $game not found: build first (see README)" >&2; exit 2; }
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$game" --headless --scene Armory --frames 60 --renderer offscreen --resolution 2340x1080 \
    --data-dir "$data/armory" --screenshot "45:$out/armory.png" > "$data/armory.log" 2>&1 || { cat "$data/armory.log" >&2; exit 1; }
"$game" --headless --scene Classic_5 --autoplay --seed 7 --frames 340 --renderer offscreen \
    --data-dir "$data/fight" --screenshot "330:$out/weapons-fight.png" > "$data/fight.log" 2>&1 || { cat "$data/fight.log" >&2; exit 1; }
