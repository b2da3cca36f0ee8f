#!/usr/bin/env bash
# Makes the play scene's screenshots of the pause panel, the new-best mark, the field at 4:3 and the
# hint of an upright window in docs/screenshots/, with the game's own --screenshot, headless,
# each from a fresh profile.
#   scripts/screenshots_play.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/screenshot_common.sh

printf 'seed 3\n300 press Pause\n301 release Pause\n' >"$work/pause.txt"
shot pause-en.png --scene 1 --size 1920x1080 --locale en --replay "$work/pause.txt" --frames 330
shot pause-es-4x3.png --scene 1 --size 1440x1080 --locale es --replay "$work/pause.txt" --frames 330
# A first scoring game: the walk-and-jump log collects two fruits, then an enemy ends the game.
shot results-new-best.png --scene 1 --size 1920x1080 --locale en --replay tests/data/walk_jump_collect.txt --frames 4000
shot layout-4x3.png --scene 1 --seed 3 --frames 90 --size 1440x1080
shot turn-hint.png --scene 1 --seed 3 --frames 90 --size 800x1280 --locale en
