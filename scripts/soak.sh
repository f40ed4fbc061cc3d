#!/usr/bin/env bash
# Soaks the game: one long headless endless run with the bot, which a revive and a restart
# interrupt every PERIOD frames, printing the process's resident memory every STEP frames and
# its peak at the end (when the report has been written):
#   bash scripts/soak.sh [FRAMES] [PERIOD]     (default 2000000 frames, a cycle of 3000)
# Each cycle clicks btnRellumAds (the revive, when the end screen offers it), then btnPause and
# btnRestart (the fight starts again from its pause panel or its end screen). STEP (default
# 100000) sets how often memory is read, BUILD (default build) which build's program runs;
# the program is built first when missing. After the warm-up the figures should stay flat
# (within 0.1 MiB per 100,000 frames). CI does not run it; it takes about a minute per
# million frames.
set -euo pipefail
frames="${1:-2000000}"
period="${2:-3000}"
step="${STEP:-100000}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD:-$root/build}"
program="$build/splitfall"
if [ ! -x "$program" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j "${JOBS:-6}" --target splitfall
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/splitfall-soak-XXXXXX")"
trap 'rm -rf "$work"' EXIT

# The clicks of every cycle; a click that finds its button hidden does nothing.
awk -v frames="$frames" -v period="$period" 'BEGIN {
  printf "["; sep = ""
  for (f = period / 3; f + 2 <= frames; f += period) {
    printf "%s\n{\"frame\": %d, \"click\": \"btnRellumAds\"}", sep, f; sep = ","
    printf ",\n{\"frame\": %d, \"click\": \"btnPause\"}", f + period / 3
    printf ",\n{\"frame\": %d, \"click\": \"btnRestart\"}", f + period / 3 + 2
  }
  print "\n]"
}' >"$work/input.json"

# The trace's frame numbers tell when to read the memory; the trace goes through a pipe, so
# nothing of it is kept.
mkfifo "$work/trace"
/usr/bin/time -f "%M" -o "$work/peak" "$program" --headless --scene EndlessMode --autoplay --renderer null \
  --frames "$frames" --input "$work/input.json" --data-dir "$work/data" --trace "$work/trace" \
  --report "$work/report.json" >/dev/null 2>"$work/stderr.txt" &
runner=$!
echo "frame      RSS (MiB)"
awk -v runner="$runner" -v step="$step" '
  pid == "" { ("pgrep -P " runner " -x splitfall") | getline pid }
  match($0, /"frame":[0-9]+/) {
    frame = substr($0, RSTART + 8, RLENGTH - 8) + 0
    if (frame % step != 0) next
    status = "/proc/" pid "/status"
    while ((getline line < status) > 0) if (line ~ /^VmRSS:/) { split(line, f); rss = f[2] }
    close(status)
    n++; at[n] = frame; kib[n] = rss
    printf "%-10d %.1f\n", frame, rss / 1024
    fflush()
  }
  END {
    half = int((n + 1) / 2)
    if (n - half >= 1) {
      printf "second half (from frame %d): %+.2f MiB per %d frames\n", at[half], \
        (kib[n] - kib[half]) / 1024 / (at[n] - at[half]) * step, step
    }
  }' <"$work/trace"
if ! wait "$runner"; then
  tail -n 5 "$work/stderr.txt" >&2
  exit 1
fi
awk -v kib="$(cat "$work/peak")" -v bytes="$(stat -c %s "$work/report.json")" \
  'BEGIN { printf "peak       %.1f (the report written, %d bytes)\n", kib / 1024, bytes }'
