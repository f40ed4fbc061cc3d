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
