#!/usr/bin/env bash
# Makes the screenshots of the advertisements and the reward buttons in docs/screenshots/, with the
# game's own --screenshot, headless, at 1920x1080 unless named, each from a fresh profile.
#   scripts/screenshots_ads.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/screenshot_common.sh

# A log that taps each control at the frame given: "5 RewardCoins 40 Other" ...
taps() {
  local log="$work/taps-$RANDOM.txt"
  echo "seed 1" >"$log"
  while [ $# -gt 0 ]; do
    echo "$1 press $2" >>"$log"
    echo "$(($1 + 1)) release $2" >>"$log"
    shift 2
  done
  echo "$log"
}

adShot() {  # adShot FILE LOCALE SIZE SCENE FRAMES [more options], on seed 1
  local file=$1 locale=$2 size=$3 scene=$4 frames=$5
  shift 5
  shot "$file" --seed 1 --locale "$locale" --size "$size" --scene "$scene" --frames "$frames" "$@"
}

# The main menu with its reward buttons (two lines each in English), in both languages and shapes.
for l in en es; do
  adShot "menu-$l-16x9.png" $l 1920x1080 0 2
  adShot "menu-$l-4x3.png" $l 1440x1080 0 2
done
# The store's coins-and-gems panel: both reward buttons read "      Watch".
adShot store-rewards-en.png en 1920x1080 2 40 --replay "$(taps 2 ShowCoinsGems)"
adShot store-rewards-es.png es 1920x1080 2 40 --replay "$(taps 2 ShowCoinsGems)"
# A rewarded advertisement counting down, asked for by the main menu's coins button.
adShot ad-rewarded-en.png en 1920x1080 0 190 --replay "$(taps 5 RewardCoins)"
adShot ad-rewarded-es-4x3.png es 1440x1080 0 190 --replay "$(taps 5 RewardCoins)"
# The interstitial at a third game over in a row: seed 1's first game ends on an enemy with no input.
prof="$work/interstitial.db"
rm -f "$prof"
"$game" --headless --frames 1 --profile "$prof" --locale en
sqlite3 "$prof" "insert or replace into profile values ('ShowGoAd', 2)"
"$game" --headless --seed 1 --scene 1 --frames 1600 --size 1920x1080 --profile "$prof" --screenshot "$out/ad-interstitial-en.png"
echo "$out/ad-interstitial-en.png"
# The banner on the challenges screen.
adShot ad-banner-en.png en 1920x1080 3 90
adShot ad-banner-es-4x3.png es 1440x1080 3 90
# The no-connection popup, offline, after a press on a reward button.
adShot conn-failed-en.png en 1920x1080 0 12 --offline --replay "$(taps 5 RewardCoins)"
adShot conn-failed-es.png es 1920x1080 0 12 --offline --replay "$(taps 5 RewardGems)"
