#!/usr/bin/env bash
# Resident memory over many autoplayed games: one headless process plays game after game with
# "play again"; at each game over (the pilot prints a line) VmRSS is read from /proc. Prints the
# figures at game 10 and at the last game and fails when the last is more than 5 % above game 10.
#
#   bench/pilot_memory.sh [GAMES] [build-dir]      (200 games, build/ by default)
set -euo pipefail
cd "$(dirname "$0")/.."
games=${1:-200}
build=${2:-build}
binary="$build/tandleberry"
[ -x "$binary" ] || { echo "pilot_memory: no $binary; build it first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true' EXIT
export SDL_AUDIODRIVER=dummy

mkfifo "$work/lines"
"$binary" --headless --autoplay --seed 7 --frames $(( games * 60000 )) --profile "$work/profile.db" > "$work/lines" &
pid=$!
at10=0
last=0
n=0
while read -r _ _ game _; do
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  n=$game
  [ "$game" -eq 10 ] && at10=$rss
  last=$rss
  if [ "$game" -ge "$games" ]; then break; fi
done < "$work/lines"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=
[ "$n" -ge "$games" ] || { echo "pilot_memory: only $n games were played" >&2; exit 1; }
awk -v a="$at10" -v b="$last" -v n="$n" 'BEGIN {
  growth = (b - a) * 100.0 / a
  printf "VmRSS after game 10: %d KiB; after game %d: %d KiB (%+.2f %%)\n", a, n, b, growth
  exit (growth > 5.0) ? 1 : 0 }'
