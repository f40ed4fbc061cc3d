#!/usr/bin/env bash
# Finds every circle of includes in the game folders, content/ and app/, prints each with the
# include lines that close it, and fails when one is not excused by scripts/circles.allow.
#
# A unit is X.h with X.cpp (a .cpp without a header of its own, such as SwapColorOnHitContact.cpp,
# belongs to the header its name starts with in the same folder). A circle is a set of two or more
# units that reach each other through includes (a strongly connected component of the graph).
# engine/ is left out: it includes nothing of the game, so no circle runs through it.
#
# The layer order is the one scripts/check-layers.sh keeps, with content/ and app/ on top; an
# arrow "runs up" when it points from a folder to a higher one.
#
# circles.allow: one circle a line, its units (paths without extension) in any order, comments
# after '#'. A circle passes when all its units are on one line (only its name is printed); a
# line that excuses no circle must be removed.
#
# Usage: check-circles.sh [--figures] [--upward] [--order "F1 F2 ..."] [--allow FILE] [ROOT]
#   --figures  print the graph's figures: units, arrows, arrows running up, circles
#   --upward   list every arrow that runs up the layer order, with its include line
#   --order    the game folders bottom to top (default: the order of check-layers.sh)
#   --allow    the allow list (default: ROOT/scripts/circles.allow; "none" for no list)
# ROOT defaults to the repository. Exit 1 on any circle not excused, 2 on a usage error.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
figures=0
upward=0
order=""
allow=""
root=""
while (($# > 0)); do
    case "$1" in
        --figures) figures=1 ;;
        --upward) upward=1 ;;
        --order) order="${2:?--order needs the folders}"; shift ;;
        --allow) allow="${2:?--allow needs a file}"; shift ;;
        -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
        -*) echo "check-circles: unknown option $1" >&2; exit 2 ;;
        *) root="$1" ;;
    esac
    shift
done
root="${root:-$(cd "$here/.." && pwd)}"
if [[ -z "$order" ]]; then
    order="$(sed -n 's/^game=(\(.*\))$/\1/p' "$here/check-layers.sh")"
    [[ -n "$order" ]] || { echo "check-circles: no game=(...) line in $here/check-layers.sh" >&2; exit 2; }
fi
allow="${allow:-$root/scripts/circles.allow}"
[[ "$allow" == none ]] && allow=""

exec python3 - "$root" "$order" "$allow" "$figures" "$upward" <<'PYTHON'
import os
import re
import sys

root, order, allow_path, want_figures, want_upward = sys.argv[1:]
layers = order.split() + ["content", "app"]
rank = {name: i for i, name in enumerate(layers)}
include_re = re.compile(r'^\s*#\s*include\s*"([^"]+)"')

# Every source file of the folders, by path from the root.
files = []
for top in layers:
    for folder, dirs, names in os.walk(os.path.join(root, top)):
        dirs.sort()
        for name in sorted(names):
            if name.endswith((".h", ".hpp", ".cpp")):
                files.append(os.path.relpath(os.path.join(folder, name), root))
files.sort()
stems = {os.path.splitext(f)[0] for f in files if not f.endswith(".cpp")}


def unit_of(path):
    stem = os.path.splitext(path)[0]
    if stem in stems or not path.endswith(".cpp"):
        return stem
    # A .cpp without its own header: part of the longest header name it starts with.
    folder, name = os.path.split(stem)
    owners = [s for s in stems if os.path.dirname(s) == folder and name.startswith(os.path.basename(s))]
    return max(owners, key=len) if owners else stem


def layer_of(unit):
    return unit.split("/", 1)[0]


units = sorted({unit_of(f) for f in files})
known = set(files)
edges = {u: set() for u in units}
lines = {}  # (from unit, to unit) -> ["file:line: #include ..."]
for path in files:
    source = unit_of(path)
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            match = include_re.match(line)
            if not match:
                continue
            target = match.group(1)
            if "/" not in target:
                target = os.path.join(os.path.dirname(path), target)
            if target not in known:
                continue  # engine/, tests/ or a file outside the graph
            dest = unit_of(target)
            if dest == source:
                continue
            edges[source].add(dest)
            lines.setdefault((source, dest), []).append(f'{path}:{number}: #include "{match.group(1)}"')

# Strongly connected components (Tarjan, iterative so deep chains need no recursion).
index_of, low, on_stack, stack, components = {}, {}, set(), [], []
counter = 0
for start in units:
    if start in index_of:
        continue
    work = [(start, iter(sorted(edges[start])))]
    index_of[start] = low[start] = counter
    counter += 1
    stack.append(start)
    on_stack.add(start)
    while work:
        node, children = work[-1]
        advanced = False
        for child in children:
            if child not in index_of:
                index_of[child] = low[child] = counter
                counter += 1
                stack.append(child)
                on_stack.add(child)
                work.append((child, iter(sorted(edges[child]))))
                advanced = True
                break
            if child in on_stack:
                low[node] = min(low[node], index_of[child])
        if advanced:
            continue
        work.pop()
        if work:
            parent = work[-1][0]
            low[parent] = min(low[parent], low[node])
        if low[node] == index_of[node]:
            component = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                component.append(member)
                if member == node:
                    break
            if len(component) > 1:
                components.append(sorted(component))
components.sort(key=lambda c: (-len(c), c))

allowed = []  # (where, set of units)
if allow_path and os.path.exists(allow_path):
    with open(allow_path, encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            names = line.split("#", 1)[0].split()
            if names:
                allowed.append((f"{os.path.relpath(allow_path, root)}:{number}", set(names)))

arrows = sum(len(d) for d in edges.values())
up = sorted((s, d) for s in units for d in edges[s] if rank[layer_of(d)] > rank[layer_of(s)])

if want_upward == "1":
    for source, dest in up:
        for where in lines[(source, dest)]:
            print(f"up {layer_of(source)} -> {layer_of(dest)}: {where}")

if want_figures == "1":
    largest = max((len(c) for c in components), default=0)
    in_circles = sum(len(c) for c in components)
    print(f"layers (bottom to top): {' '.join(layers)}")
    print(f"units: {len(units)}")
    print(f"arrows: {arrows}")
    print(f"arrows running up: {len(up)}")
    print(f"circles: {len(components)} ({in_circles} units in them, the largest {largest})")

failures = 0
used = set()
for component in components:
    excuse = next((where for where, names in allowed if set(component) <= names), None)
    members = set(component)
    label = "excused circle" if excuse else "circle"
    out = sys.stdout if excuse else sys.stderr
    print(f"check-circles: {label} of {len(component)} units: {' '.join(component)}"
          + (f" ({excuse})" if excuse else ""), file=out)
    if excuse:
        used.add(excuse)
        continue
    failures += 1
    for source in component:
        for dest in sorted(edges[source] & members):
            for where in lines[(source, dest)]:
                print(f"  {where}", file=out)
for where, names in allowed:
    if where not in used:
        print(f"check-circles: {where}: excuses no circle any more; remove the line", file=sys.stderr)
        failures += 1

if failures:
    print(f"check-circles: {failures} circle(s) or stale line(s) in {root}", file=sys.stderr)
    sys.exit(1)
print(f"check-circles: {len(units)} units, {arrows} arrows, "
      + ("no circle" if not components else f"{len(components)} circle(s), each excused"))
PYTHON
