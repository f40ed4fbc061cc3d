#!/usr/bin/env bash
# Records the window's sound output over a few busy fights and counts the clipped frames.
# The game plays in a real window under Xvfb with SDL's disk audio driver (the raw stream the
# device would get, stereo 44.1 kHz), the bot fighting each scene for SECONDS real seconds.
#   bash scripts/audio-clipping.sh [BUILD] [SECONDS] [FORMAT]
# FORMAT is the recording's sample format: f32 (what the mixer hands the device now) or s16
# (builds that mixed in 16 bits). A frame counts as clipped when a sample of it reaches 16-bit
# full scale (for f32, after the clamp and scale SDL applies for a 16-bit device).
# Needs Xvfb (Debian's xvfb).
set -euo pipefail
source "$(dirname "$0")/screens-setup.sh" "${1:-}"
seconds="${2:-40}"
format="${3:-f32}"
command -v Xvfb >/dev/null || { echo "[error] Xvfb not found: apt-get install xvfb" >&2; exit 2; }

exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
display=":$(head -n1 "$work/display")"

for scene in Fight Classic_15 Foundry_8; do
    mkdir -p "$work/data-$scene"
    DISPLAY="$display" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/$scene.raw" \
        timeout -s INT "$seconds" "$game" --scene "$scene" --autoplay --data-dir "$work/data-$scene" \
        >/dev/null 2>"$work/$scene.err" || true
done

python3 - "$format" "$work"/Fight.raw "$work"/Classic_15.raw "$work"/Foundry_8.raw <<'PY'
import array, sys
fmt, files = sys.argv[1], sys.argv[2:]
total_frames = total_clipped = longest = 0
loudest = 0.0
for name in files:
    data = open(name, "rb").read()
    if fmt == "f32":
        samples = array.array("f", data[: len(data) // 4 * 4])
        full = [abs(max(-1.0, min(1.0, s)) * 32767.0) >= 32767.0 for s in samples]
        peak = max((abs(s) for s in samples), default=0.0)
    else:
        samples = array.array("h", data[: len(data) // 2 * 2])
        full = [s >= 32767 or s <= -32767 for s in samples]
        peak = max((abs(s) for s in samples), default=0) / 32767.0
    frames = len(full) // 2
    run = 0
    clipped = 0
    for f in range(frames):
        if full[2 * f] or full[2 * f + 1]:
            clipped += 1
            run += 1
            longest = max(longest, run)
        else:
            run = 0
    loudest = max(loudest, peak)
    total_frames += frames
    total_clipped += clipped
    print(f"{name.rsplit('/', 1)[-1]}: {frames} frames ({frames / 44100:.1f} s), {clipped} clipped, peak {peak:.3f} of full scale")
print(f"total: {total_frames} frames ({total_frames / 44100:.1f} s), {total_clipped} clipped, "
      f"longest run {longest} frames ({longest / 44.1:.1f} ms), peak {loudest:.3f} of full scale")
PY
