#!/usr/bin/env bash
# Builds the web version into build-web/: installs what is missing (scripts/web_setup.sh), builds
# the libraries once (scripts/web_libs.sh, cached), then the game with the `web` preset.
# Serve it with:  cd build-web && python3 -m http.server
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web_setup.sh
export NODE_PATH=/usr/share/nodejs
prefix=$(bash scripts/web_libs.sh)
cmake --preset web -DTANDLEBERRY_WEB_PREFIX="$prefix" >/dev/null
cmake --build --preset web -j "$(nproc)"
