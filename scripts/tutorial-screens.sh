#!/usr/bin/env bash
# Takes the tutorial's screenshots into docs/screens/: its joystick page in both languages
# (tutorial-joystick.png, tutorial-joystick-zh.png) and its controls page (tutorial-controls.png,
# reached with the next-page button), each at 1280x720 from a fresh profile's Classic_1.
#   bash scripts/tutorial-screens.sh [BUILD_DIR]     (default: build)
set -euo pipefail

source "$(dirname "$0")/screens-setup.sh" "$@"
out="$root/docs/screens"
printf '%s' '[{"frame": 50, "click": "btnNext"}]' > "$work/next.json"
printf '%s' '[]' > "$work/none.json"

# shoot NAME LANGUAGE INPUT: the overlay once the opening fade has uncovered it.
shoot() {
    local name="$1" language="$2" input="$3"
    mkdir -p "$work/$name"
    "$game" --headless --scene Classic_1 --frames 62 --seed 1 --data-dir "$work/$name" --language "$language" \
        --resolution 1280x720 --input "$input" --screenshot "60:$out/$name.png" > "$work/$name.log" 2>&1 ||
        { echo "[error] $name failed:" >&2; tail -3 "$work/$name.log" >&2; return 1; }
}

shoot tutorial-joystick DefaultLanguage "$work/none.json"
shoot tutorial-controls DefaultLanguage "$work/next.json"
shoot tutorial-joystick-zh ChineseSimplified "$work/none.json"
