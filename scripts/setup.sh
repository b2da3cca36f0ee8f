#!/usr/bin/env bash
# Installs the Debian 12 packages the game, its tests, its benchmarks and its packaging need
# (desktop-file-utils and appstream check the launcher entry and metadata; debootstrap makes the
# clean root that scripts/deb_test.sh installs the package into).
# Only what is missing is installed, so a second run costs a second.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev libtweeny-dev libsqlite3-dev sqlite3 libvorbis-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 sox fonts-dejavu-core xvfb xauth clang-format
  desktop-file-utils appstream debootstrap
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
