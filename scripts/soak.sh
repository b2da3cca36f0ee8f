#!/usr/bin/env bash
# Plays N autoplayed games in a row, headless, with "play again" between them (and the main menu
# after every third), in the build under AddressSanitizer and UndefinedBehaviorSanitizer, and
# fails on any sanitizer report, crash or non-zero exit. Each process plays from its own seed
# until the games add up to N; SOAK_JOBS processes run at once (one a core by default).
#
#   scripts/soak.sh N [build-dir]      (build-dir: build-asan by default)
set -euo pipefail
cd "$(dirname "$0")/.."
games=${1:?usage: scripts/soak.sh N [build-dir]}
build=${2:-build-asan}
binary="$build/tandleberry"
[ -x "$binary" ] || { echo "soak: no $binary; build it first (cmake --preset asan && cmake --build --preset asan)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
export XDG_CACHE_HOME="$work/cache"  # never a player's ~/.cache
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# About 30 games a process (a game lasts some minutes of game time at 60 frames a second); the
# processes of a round run side by side, one a core.
jobs=${SOAK_JOBS:-$(nproc)}
chunk_games=$(( games < 30 ? games : 30 ))
frames=$(( chunk_games * 30000 ))
played=0
seed=1
start=$(date +%s)
: > "$work/scores"
play() {
  local seed=$1 status=0
  "$binary" --headless --autoplay --seed "$seed" --frames "$frames" --profile "$work/profile-$seed.db" \
    > "$work/out-$seed.txt" 2> "$work/err-$seed.txt" || status=$?
  echo "$status" > "$work/status-$seed.txt"
}
while [ "$played" -lt "$games" ]; do
  want=$(( (games - played + chunk_games - 1) / chunk_games ))
  [ "$want" -gt "$jobs" ] && want=$jobs
  round=()
  for _ in $(seq "$want"); do
    play "$seed" &
    round+=("$seed")
    seed=$(( seed + 1 ))
  done
  wait
  for s in "${round[@]}"; do
    status=$(cat "$work/status-$s.txt")
    if [ "$status" -ne 0 ] || grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: (Address|Undefined)' "$work/err-$s.txt"; then
      echo "soak: seed $s failed (exit $status)" >&2
      cat "$work/err-$s.txt" >&2
      exit 1
    fi
    n=$(grep -c '^autoplay: game ' "$work/out-$s.txt" || true)
    if [ "$n" -eq 0 ]; then
      echo "soak: seed $s played no game to the end in $frames frames" >&2
      exit 1
    fi
    grep '^autoplay: game ' "$work/out-$s.txt" | awk '{print $5}' >> "$work/scores"
    played=$(( played + n ))
  done
done
elapsed=$(( $(date +%s) - start ))
sort -n "$work/scores" | awk -v t="$elapsed" -v p="$((seed - 1))" '
  { s[NR] = $1; sum += $1; if ($1 >= 100) hundred++ }
  END { printf "soak: %d games in %d processes, %d s, no sanitizer reports; scores min %d median %d max %d mean %.1f, %d of 100 or more\n",
        NR, p, t, s[1], s[int((NR + 1) / 2)], s[NR], sum / NR, hundred }'
