#!/usr/bin/env bash
# Checks that every #include "..." in the engine, game, content and app folders points down
# the layers, and names each one that does not: the file and line, the include and the rule.
#
#   engine/core           the ground: includes only itself
#   engine/<folder>       itself and engine/core; engine/ui also engine/render and engine/input
#   game folders          engine/ and the game folders up to their own, in this order (bottom
#                         to top; cmake/GameLayers.cmake builds one library per folder in it):
#                         frame settings services presentation fighters combat economy modes
#                         frame/ is the shared machinery and the match event channel; settings/
#                         (texts, options, sound switches) and the SDK facade in services/ are
#                         the foundations every subsystem uses
#   content/              engine/ and every game folder
#   app/                  all of the above
#
# A lower folder that must make a higher one act publishes an event on the match channel
# (frame/MatchEvents.h) or is handed what it needs. A game file may name a header of a higher
# game folder only when scripts/layers.allow lists that exact pair (a call through the
# manager's `Instance` not yet replaced); every listed pair must still be in use.
#
# Usage: check-layers.sh [ROOT]   (ROOT defaults to the repository; exit 1 on any break)
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

game=(frame settings services presentation fighters combat economy modes)
allow_file=scripts/layers.allow
failures=0

fail() {
    echo "check-layers: $*" >&2
    failures=$((failures + 1))
}

# The layer a path belongs to: engine/<folder> inside the engine, else its top folder.
unit_of() {
    local path="$1"
    if [[ "$path" == engine/*/* ]]; then
        local rest="${path#engine/}"
        echo "engine/${rest%%/*}"
    else
        echo "${path%%/*}"
    fi
}

game_rank() {
    local i
    for i in "${!game[@]}"; do
        if [[ "${game[$i]}" == "$1" ]]; then
            echo "$i"
            return
        fi
    done
    echo -1
}

# Prints the rule that forbids `from` including `to`; prints nothing when it is allowed.
rule_against() {
    local from="$1" to="$2"
    [[ "$from" == "$to" ]] && return
    case "$from" in
        engine/core)
            echo "engine/core/ is the ground and may include only engine/core/"
            ;;
        engine/ui)
            case "$to" in
                engine/core | engine/render | engine/input) ;;
                *) echo "engine/ui/ may include only engine/core/, engine/render/ and engine/input/" ;;
            esac
            ;;
        engine/*)
            [[ "$to" == engine/core ]] ||
                echo "$from/ stands on engine/core/ only (no sideways includes inside engine/, no game code)"
            ;;
        app)
            [[ "$to" == engine/* || "$to" == content || "$(game_rank "$to")" -ge 0 ]] ||
                echo "app/ may include engine/, the game folders and content/ only"
            ;;
        content)
            [[ "$to" == engine/* || "$(game_rank "$to")" -ge 0 ]] ||
                echo "content/ may include engine/ and the game folders only"
            ;;
        *)
            local from_rank to_rank
            from_rank="$(game_rank "$from")"
            to_rank="$(game_rank "$to")"
            if [[ "$to" == engine/* ]] || ((to_rank >= 0 && to_rank <= from_rank)); then
                return
            fi
            if ((to_rank > from_rank)); then
                echo "$from/ is below $to/ (game folders go ${game[*]}); an upward call through a manager's" \
                    "Instance must be listed in $allow_file"
            else
                echo "$from/ may include engine/ and the game folders up to its own only"
            fi
            ;;
    esac
}

# Listed upward pairs: "including-file included-header", comments after '#'.
declare -A allowed=()
declare -A allow_used=()
if [[ -f "$allow_file" ]]; then
    line_no=0
    while IFS= read -r line || [[ -n "$line" ]]; do
        line_no=$((line_no + 1))
        line="${line%%#*}"
        read -r file header extra <<<"$line" || true
        [[ -z "${file:-}" ]] && continue
        where="$allow_file:$line_no"
        from="$(unit_of "$file")"
        to="$(unit_of "${header:-}")"
        if [[ -z "${header:-}" || -n "${extra:-}" ]]; then
            fail "$where: expected \"FILE HEADER\", got \"$line\""
        elif (($(game_rank "$from") < 0 || $(game_rank "$to") <= $(game_rank "$from"))); then
            fail "$where: \"$file\" including \"$header\" is not an upward call between game folders;" \
                "only those may be listed"
        elif [[ "$header" != *.h ]]; then
            fail "$where: \"$header\" is not a header; an upward call goes through the manager's header only"
        else
            allowed["$file $header"]="$where"
        fi
    done <"$allow_file"
fi

folders=(engine "${game[@]}" content app)
checked=0
while IFS= read -r -d '' file; do
    checked=$((checked + 1))
    from="$(unit_of "$file")"
    while IFS=: read -r line_no text; do
        [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([^\"]+)\" ]] || continue
        target="${BASH_REMATCH[1]}"
        [[ "$target" == */* ]] || continue  # a name without a folder is a neighbour in the same folder
        to="$(unit_of "$target")"
        rule="$(rule_against "$from" "$to")"
        [[ -z "$rule" ]] && continue
        if [[ -n "${allowed["$file $target"]:-}" ]]; then
            allow_used["$file $target"]=1
            continue
        fi
        fail "$file:$line_no: includes \"$target\": $rule"
    done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
done < <(for dir in "${folders[@]}"; do
    [[ -d "$dir" ]] && find "$dir" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) -print0
done | sort -z)

for pair in "${!allowed[@]}"; do
    [[ -n "${allow_used[$pair]:-}" ]] ||
        fail "${allowed[$pair]}: \"$pair\" is listed but no longer included; remove the line"
done

if ((failures > 0)); then
    echo "check-layers: $failures break(s) of the layering in $root" >&2
    exit 1
fi
echo "check-layers: $checked files, every include points down the layers"
