# Shared set-up of the screenshot scripts, sourced with their arguments: the project root,
# the built game (first argument: the build folder, default build), a scratch folder removed
# on exit, and a check that every scripted click of a run hit its button.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
game="$build/splitfall"
[[ -x "$game" ]] || { echo "[error] $game not found: build first (see README)" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Fails the script when a run's report says a scripted click did nothing.
require_clicks() {
    local report="$1" what="$2"
    if grep -q "did nothing" "$report"; then
        echo "[error] a click did nothing ($what):" >&2
        grep -o '"Click on[^"]*"' "$report" >&2
        exit 2
    fi
}

# Prints the frame in which a traced run's end screen opened: the last frame whose time scale
# dropped to 0 after the fight ran. Fails when the fight did not end.
end_frame_in() {
    python3 - "$1" <<'PY'
import json, sys
last, previous = None, None
for line in open(sys.argv[1]):
    row = json.loads(line)
    stopped = row["timeScale"] == 0
    if previous is False and stopped:
        last = row["frame"]
    previous = stopped
if last is None:
    sys.exit("the fight did not end")
print(last)
PY
}
