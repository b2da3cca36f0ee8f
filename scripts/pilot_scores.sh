#!/usr/bin/env bash
# The pilot's first game for each seed from 1 to 50, each from an empty profile, headless: prints
# a Markdown table of the scores, play times and movement presses a minute by seed, the median and
# the count of 100 or more, and how the movement buttons were pressed over the 50 games: presses a
# minute of play, the share let go within three frames, and the turns back within 150 ms of a press.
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
echo "| Seed | Score | Play time | Presses a minute |"
echo "|---:|---:|---:|---:|"
for s in $(seq 1 50); do
  # autoplay: game 1 score S clock M:SS presses P short F reversals R
  read -r _ _ _ _ score _ clock _ presses _ short _ reversals < "$work/$s.txt" ||
    { score=-; clock=-; presses=-; }
  rate=$(awk -v c="$clock" -v p="$presses" 'BEGIN { n = split(c, t, ":"); s = t[1] * 60 + t[2];
    if (n == 2 && s > 0) printf "%.0f", p * 60 / s; else printf "-" }')
  echo "| $s | $score | $clock | $rate |"
  echo "$score" >> "$work/scores"
  [ "$score" = - ] || echo "$clock $presses $short $reversals" >> "$work/presses"
done
echo
sort -n "$work/scores" | awk '{ s[NR] = $1; if ($1 >= 100) h++ }
  END { printf "Median of the 50 first games: %s (the mean of the 25th and 26th, %d and %d). Games reaching 100: %d.\n",
        (s[25] + s[26]) / 2, s[25], s[26], h }'
awk '{ split($1, t, ":"); seconds += t[1] * 60 + t[2]; presses += $2; short += $3; reversals += $4 }
  END { printf "Movement presses: %d in %.0f minutes of play, %.0f a minute; %d (%.1f %%) let go within 3 frames; %d turned back within 150 ms of a press.\n",
        presses, seconds / 60, presses * 60 / seconds, short, presses ? 100 * short / presses : 0, reversals }' "$work/presses"
