#!/usr/bin/env bash
# Builds the web version and tests it in Debian's headless Chromium (web/test/web_test.js, through
# playwright-core from npm, kept in the cache folder; no browser download). An input log recorded by
# the desktop build is replayed by the desktop build and by the browser, and the two profiles must
# agree.
#
#   scripts/web_test.sh                  build and test
#   scripts/web_test.sh --screenshots    also write docs/screenshots/web-*.png
set -euo pipefail
cd "$(dirname "$0")/.."
t0=$SECONDS
bash scripts/web_build.sh
t_build=$((SECONDS - t0))

cache=${XDG_CACHE_HOME:-$HOME/.cache}/tandleberry-web
modules=$cache/node/node_modules
if [ ! -f "$modules/playwright-core/package.json" ]; then
  mkdir -p "$cache/node"
  # No browser download: playwright-core alone, driving the machine's chromium.
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --prefix "$cache/node" --no-audit --no-fund --silent playwright-core@1
fi

# The desktop build records a game of the pilot (seed 8: a first game of three and a half minutes)
# and replays it; the browser replays the same log.
# The desktop game of the same sources (a no-op when scripts/test.sh has just built it).
bash scripts/setup.sh
[ -f build/CMakeCache.txt ] || cmake --preset ci >/dev/null
cmake --build build -j "$(nproc)" --target tandleberry >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
frames=14400
# The language is named (the browser is told the same), as the profiles hold it.
build/tandleberry --headless --autoplay --seed 8 --scene 1 --locale en --frames "$frames" --record "$work/game.txt" \
  --profile "$work/desktop-record.db" >/dev/null
build/tandleberry --headless --scene 1 --locale en --frames "$frames" --replay "$work/game.txt" --profile "$work/desktop-replay.db"
sqlite3 "$work/desktop-replay.db" "select key, value from profile order by key" > "$work/desktop-replay.txt"

shots=()
if [ "${1:-}" = "--screenshots" ]; then shots=(--screenshots "$PWD/docs/screenshots"); fi
t1=$SECONDS
NODE_PATH=$modules node web/test/web_test.js "$PWD/build-web" "$work" "${shots[@]}"
echo "web_test: web build ${t_build} s, browser test $((SECONDS - t1)) s"
