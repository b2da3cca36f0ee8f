#!/usr/bin/env bash
# Whole-process figures against the bare SDL program (bench/bare, built as tandleberry_bare):
#   - start to the first presented frame in a window under Xvfb (the game with --frames 1 against a
#     bare program that opens the same window and presents one frame), warm and cold picture cache;
#   - peak resident memory in a window: the play scene for 600 frames against the bare program
#     drawing a background and as many sprites for as many frames;
#   - headless: frames per second of autoplayed play, and its peak resident memory.
# Runs of the two programs alternate, so a machine whose speed drifts moves both; medians are quoted.
#   bench/process_bench.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-11}
game="$build/tandleberry"
bare="$build/tandleberry_bare"
[ -x "$game" ] && [ -x "$bare" ] || { echo "no $game or $bare: build first" >&2; exit 1; }
assets=$(cd "$(dirname "$0")/../assets" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT
export XDG_CACHE_HOME="$work/cache"
export SDL_AUDIODRIVER=dummy

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
# Wall milliseconds and peak resident kilobytes of one run, from the kernel's own accounting of the
# finished child (a sampler reading /proc misses a short run's peak).
measure() {
  python3 - "$@" <<'PY'
import resource, subprocess, sys, time
t = time.monotonic()
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
print(f"{(time.monotonic() - t) * 1000:.1f} {resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss}")
PY
}
# Alternating runs of commands A and B (each one string, split at spaces): prints
# "medianA medianB ratio" of field FIELD of measure's output (1 time, 2 memory).
versus() {
  local field=$1 prepare=$2 cmdA=$3 cmdB=$4 a=() b=()
  for ((r = 0; r < runs; r++)); do
    $prepare
    # shellcheck disable=SC2086
    a+=("$(measure $cmdA | cut -d' ' -f"$field")")
    # shellcheck disable=SC2086
    b+=("$(measure $cmdB | cut -d' ' -f"$field")")
  done
  local ma mb
  ma=$(printf '%s\n' "${a[@]}" | median)
  mb=$(printf '%s\n' "${b[@]}" | median)
  awk -v a="$ma" -v b="$mb" 'BEGIN {printf "%s %s %.2f\n", a, b, a / b}'
}
warm() { :; }
cold() { rm -rf "$XDG_CACHE_HOME"; }

if command -v Xvfb >/dev/null; then
  Xvfb :97 -screen 0 3840x2160x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  export DISPLAY=:97
  for size in 1280x720 1920x1080; do
    "$game" --frames 2 --size "$size" --profile "$work/p.db" >/dev/null 2>&1  # fills the cache
    # --frames 0: the game presents its first frame (the scene's background colour) and quits;
    # --frames 1: it also draws and presents the first full frame of the main menu.
    for frames in 0 1; do
      what=$([ "$frames" = 0 ] && echo "first presented frame" || echo "first full frame")
      read -r a b r < <(versus 1 warm "$game --frames $frames --size $size --profile $work/p.db" "$bare present $size")
      echo "start to $what, window $size, warm cache: game $a ms, bare $b ms, ratio $r"
    done
    read -r a b r < <(versus 1 cold "$game --frames 1 --size $size --profile $work/p.db" "$bare present $size")
    echo "start to first full frame, window $size, cold cache: game $a ms, bare $b ms, ratio $r"
  done
  sprites=31  # the play scene draws 32 pictures and texts: the field and 31 more (bench/draw_ratio.sh)
  for size in 1280x720 1920x1080; do
    read -r a b r < <(versus 2 warm "$game --scene 1 --autoplay --frames 600 --size $size --profile $work/m.db" \
      "$bare window $size 600 $sprites $assets")
    awk -v a="$a" -v b="$b" -v s="$size" \
      'BEGIN {printf "peak resident memory, window %s, play scene: game %.1f MB, bare %.1f MB, difference %.1f MB\n", s, a / 1024, b / 1024, (a - b) / 1024}'
  done
  kill "$xvfb" 2>/dev/null || true
  xvfb=
  unset DISPLAY
fi

# Autoplayed, so the frames are real play: without input the character soon dies and the rest of
# the run would be the frozen results panel.
read -r t kb < <(measure "$game" --headless --autoplay --frames 36000 --scene 1 --seed 7 --profile "$work/p2.db")
awk -v t="$t" -v kb="$kb" 'BEGIN {printf "headless autoplayed play, 36000 frames: %.0f frames per second, peak resident memory %.1f MB\n", 36000 / (t / 1000), kb / 1024}'
