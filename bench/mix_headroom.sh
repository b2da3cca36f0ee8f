#!/usr/bin/env bash
# What the mixer puts out while the pilot plays: SDL's disk audio driver writes the mixed sound of a
# window's game (main menu, countdown, play) to a file in real time, and the peak and the clipped
# samples are counted per second. The sound budget: no clipped sample.
#   bench/mix_headroom.sh [build-dir] [seconds] [seed]
set -euo pipefail
build=${1:-build}
seconds=${2:-70}
seed=${3:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT
export XDG_CACHE_HOME="$work/cache"
Xvfb :96 -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
DISPLAY=:96 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/mix.raw" \
  "$build/tandleberry" --autoplay --seed "$seed" --frames $((seconds * 60)) --profile "$work/p.db" >/dev/null 2>&1
python3 - "$work/mix.raw" <<'PY'
import array, math, sys
a = array.array("h")
a.frombytes(open(sys.argv[1], "rb").read())
second = 44100  # the mixer mixes in mono
peaks = [max(abs(x) for x in a[i:i + second]) for i in range(0, len(a) - second + 1, second)]
clipped = sum(1 for x in a if x >= 32767 or x <= -32768)
peak = max(peaks) / 32768
print(f"{len(a) / second:.1f} s of mixed sound: peak {peak:.3f} ({20 * math.log10(peak):.1f} dBFS), "
      f"{clipped} clipped samples; loudest second {peaks.index(max(peaks))}")
sys.exit(1 if clipped else 0)
PY
