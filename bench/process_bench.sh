#!/usr/bin/env bash
# Whole-process figures: time from process start to the first drawn frame, headless frame rate of
# the play scene, and resident memory of a running play scene (headless and in a window under Xvfb).
#   bench/process_bench.sh [build-dir]
set -euo pipefail
build=${1:-build}
game="$build/tandleberry"
[ -x "$game" ] || { echo "no $game: build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT
# Pictures are cached in the bench's own folder: the first run rasterises them, the others reuse them.
export XDG_CACHE_HOME="$work/cache"

ms() { date +%s%N; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

echo "== start to first drawn frame (headless, software renderer, 1280x720), 21 runs"
for i in $(seq 21); do
  t0=$(ms)
  "$game" --headless --frames 1 --scene 1 --screenshot "$work/first.png" --profile "$work/p.db" 2>/dev/null
  t1=$(ms)
  echo $(( (t1 - t0) / 1000000 ))
done | median | awk '{print "median ms:", $1}'

if command -v Xvfb >/dev/null; then
  Xvfb :97 -screen 0 1920x1080x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  echo "== start to first presented frame (window under Xvfb, 1280x720), 21 runs"
  for i in $(seq 21); do
    t0=$(ms)
    DISPLAY=:97 SDL_AUDIODRIVER=dummy "$game" --frames 1 --scene 1 --profile "$work/p.db" 2>/dev/null
    t1=$(ms)
    echo $(( (t1 - t0) / 1000000 ))
  done | median | awk '{print "median ms:", $1}'
fi

# Autoplayed, so the frames are real play: without input the character soon dies and the rest of
# the run would be the frozen results panel.
echo "== headless autoplayed games, 36000 frames (ten minutes of play)"
t0=$(ms)
"$game" --headless --autoplay --frames 36000 --scene 1 --seed 7 --profile "$work/p2.db" >/dev/null 2>&1
t1=$(ms)
awk -v n=36000 -v ns=$((t1 - t0)) 'BEGIN {printf "%.0f frames per second\n", n / (ns / 1e9)}'

peak() {  # runs a command and prints its peak resident memory in MB
  "$@" 2>/dev/null &
  local pid=$! high=0 rss
  while kill -0 "$pid" 2>/dev/null; do
    rss=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
    [ -n "$rss" ] && [ "$rss" -gt "$high" ] && high=$rss
    sleep 0.05
  done
  wait "$pid" || true
  awk -v k="$high" 'BEGIN {printf "peak resident memory: %.1f MB\n", k / 1024}'
}
echo "== resident memory, headless autoplayed play scene, 3600 frames"
peak "$game" --headless --autoplay --frames 3600 --scene 1 --seed 7 --profile "$work/p3.db"
if [ -n "${xvfb:-}" ]; then
  echo "== resident memory, play scene in a 1920x1080 window, 600 frames"
  DISPLAY=:97 SDL_AUDIODRIVER=dummy peak "$game" --frames 600 --scene 1 --size 1920x1080 --profile "$work/p4.db"
fi
