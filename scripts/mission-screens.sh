#!/usr/bin/env bash
# Regenerates the screenshots of a level's missions under docs/screens/: the end screen of a
# won fight with its rows (missions-end.png), the panel before the next fight of that level
# with the marks of that win (missions-panel.png), and the level list with the stars the wins
# stored (missions-levels.png). The autoplay bot wins Classic_5 and Classic_1 on one data
# folder; which of their third missions it meets follows the levels' thresholds.
#   bash scripts/mission-screens.sh [BUILD_DIR]     (default: build)
set -euo pipefail

source "$(dirname "$0")/screens-setup.sh" "$@"
out="$root/docs/screens"
data="$work/data"
mkdir -p "$data" "$out"
run() { "$game" --headless --seed 1 --data-dir "$data" --language DefaultLanguage --resolution 1280x720 "$@" > "$work/log.txt" 2>&1 ||
    { echo "[error] run failed: $*" >&2; tail -3 "$work/log.txt" >&2; exit 1; }; }

# The frame the end screen opens (the time scale drops to 0 after the fight ran), from a
# trace of the same run on a scratch copy of the data folder.
end_frame() {
    local scene="$1"
    mkdir -p "$work/find"
    "$game" --headless --autoplay --scene "$scene" --frames 6000 --seed 1 --data-dir "$work/find" --renderer null \
        --trace "$work/trace.jsonl" > /dev/null 2>&1
    end_frame_in "$work/trace.jsonl"
}

end="$(end_frame Classic_5)"
run --autoplay --scene Classic_5 --frames $((end + 40)) --screenshot "$((end + 40)):$out/missions-end.png"
# A fresh profile opens a level on the tutorial first: closed as a player would.
printf '%s' '[{"frame": 50, "click": "btnDone"}]' > "$work/tutorial.json"
run --scene Classic_5 --frames 100 --input "$work/tutorial.json" --screenshot "100:$out/missions-panel.png"
run --autoplay --scene Classic_1 --frames 1200
printf '%s' '[{"frame": 70, "click": "btnCloseDaily"}, {"frame": 72, "click": "btnOnePlayer"},
  {"frame": 90, "click": "btnModes"}, {"frame": 110, "click": "btnMode_Classic"}]' > "$work/levels.json"
run --frames 150 --input "$work/levels.json" --screenshot "150:$out/missions-levels.png"
echo "Screenshots in $out: missions-end.png, missions-panel.png, missions-levels.png"
