#!/usr/bin/env bash
# Installs what the web build and its browser test need, only what is missing: Debian's emscripten
# (3.1.6 on Debian 12), the host tools that make SQLite's single-file source, the tweeny headers,
# Chromium for the headless test, and the deb-src lines that let `apt-get source` fetch the
# libraries' sources (scripts/web_libs.sh builds them). A second run costs a second.
set -euo pipefail

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

packages=(emscripten cmake make gcc libc6-dev tcl dpkg-dev libtweeny-dev chromium python3)
# The machine may bring a node and npm of its own (not Debian's packages); they do as well.
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then missing+=("$p"); fi
done
# emscripten's optimiser needs acorn from /usr/share/nodejs (Debian's node-acorn); a node from
# elsewhere does not search there, so NODE_PATH is set by the build scripts.
if ! dpkg-query -W -f='${Status}' node-acorn 2>/dev/null | grep -q 'install ok installed'; then missing+=(node-acorn); fi

# Source packages: a deb-src entry for the same archive and suites as the binary packages.
src_list=/etc/apt/sources.list.d/tandleberry-web-src.sources
need_update=0
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  mirror=$(awk '/^URIs:/{print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
  [ -n "$mirror" ] || mirror=$(awk '$1=="deb"{print $2; exit}' /etc/apt/sources.list 2>/dev/null || true)
  [ -n "$mirror" ] || { echo "web_setup: cannot tell which Debian archive this machine uses" >&2; exit 1; }
  echo "web_setup: adding deb-src for $mirror"
  "${sudo_cmd[@]}" tee "$src_list" >/dev/null <<SRC
Types: deb-src
URIs: $mirror
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  need_update=1
fi

if [ ${#missing[@]} -gt 0 ] || [ "$need_update" -eq 1 ]; then
  "${sudo_cmd[@]}" apt-get update -qq
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "web_setup: installing ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
