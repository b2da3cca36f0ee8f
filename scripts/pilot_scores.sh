#!/usr/bin/env bash
# The pilot's first game for each seed from 1 to 50, each from an empty profile, headless: prints
# a Markdown table of the scores and play times by seed, the median and the count of 100 or more.
#
#   scripts/pilot_scores.sh [build-dir]      (build/ by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
binary="$build/tandleberry"
[ -x "$binary" ] || { echo "pilot_scores: no $binary; build it first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
# An hour of game time per seed is far more than a first game lasts.
seq 1 50 | xargs -P "$(nproc)" -I{} sh -c \
  "'$binary' --headless --autoplay --seed {} --frames 216000 --profile '$work/{}.db' | grep -m1 '^autoplay: game 1 ' > '$work/{}.txt' || true"
echo "| Seed | Score | Play time |"
echo "|---:|---:|---:|"
for s in $(seq 1 50); do
  read -r _ _ _ _ score _ clock < "$work/$s.txt" || { score=-; clock=-; }
  echo "| $s | $score | $clock |"
  echo "$score" >> "$work/scores"
done
echo
sort -n "$work/scores" | awk '{ s[NR] = $1; if ($1 >= 100) h++ }
  END { printf "Median of the 50 first games: %s (the mean of the 25th and 26th, %d and %d). Games reaching 100: %d.\n",
        (s[25] + s[26]) / 2, s[25], s[26], h }'
