#!/usr/bin/env bash
# Installs the game into a temporary prefix and checks the copy a player would get: every asset is
# there, the installed binary runs from another folder and draws the play scene, keeps its profile
# and its picture cache in the per-user folders, a binary moved away from its data says where it
# looked, and the launcher entry, icons and AppStream metadata are valid and agree with each other.
#
#   scripts/install_test.sh [build-dir]      (build-dir: build by default; built already)
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)
build=${1:-build}
tool="$build/tandleberry_picture_tool"
app_id=io.github.tandleberry.Tandleberry
[ -x "$build/tandleberry" ] && [ -x "$tool" ] || { echo "install_test: build $build first" >&2; exit 2; }
command -v desktop-file-validate >/dev/null && command -v appstreamcli >/dev/null ||
  { echo "install_test: desktop-file-validate or appstreamcli missing; run scripts/setup.sh" >&2; exit 2; }

started=$(date +%s%N)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
work=$(realpath "$work")  # the game names folders as the kernel gives its own path
prefix="$work/prefix"
checks=0
fail() { echo "install_test: $*" >&2; exit 1; }
pass() { checks=$((checks + 1)); }
# The game with nothing from the caller's environment that points at its folders.
game() { env -u XDG_CACHE_HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME SDL_AUDIODRIVER=dummy "$@"; }

cmake --install "$build" --prefix "$prefix" >/dev/null

# Files where the freedesktop conventions put them, and every asset of the source tree.
for f in bin/tandleberry share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
[ -x "$prefix/bin/tandleberry" ] || fail "bin/tandleberry is not executable"
diff <(cd assets && find . -type f | sort) <(cd "$prefix/share/tandleberry" && find . -type f | sort) >"$work/diff" ||
  fail "installed assets differ from assets/: $(cat "$work/diff")"
pass

# Icons: the SVG and each PNG size of the hicolor theme, drawn (not blank) and of its size.
cmp -s assets/sprites/icon_tandleberry.svg "$prefix/share/icons/hicolor/scalable/apps/$app_id.svg" ||
  fail "the scalable icon is not assets/sprites/icon_tandleberry.svg"
for size in 16 32 48 64 128 256 512; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  info=$("$tool" inspect "$png") || fail "cannot read $png"
  read -r dims colours <<<"$info"
  [ "$dims" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dims"
  [ "$colours" -ge 8 ] || fail "the ${size}x${size} icon has only $colours colours"
done
pass

# The installed binary, run from another folder with its profile given: draws the play scene and
# caches its pictures under XDG_CACHE_HOME, nothing beside the profile.
mkdir -p "$work/elsewhere"
(cd "$work/elsewhere" && game XDG_CACHE_HOME="$work/cache" HOME="$work/home" "$prefix/bin/tandleberry" \
  --headless --frames 30 --scene 1 --screenshot shot.png --profile "$work/profiles/p.db") 2>"$work/err" ||
  fail "the installed game failed: $(cat "$work/err")"
info=$("$tool" inspect "$work/elsewhere/shot.png") || fail "cannot read the screenshot"
read -r dims colours <<<"$info"
[ "$dims" = 1280x720 ] || fail "screenshot is $dims"
[ "$colours" -ge 1000 ] || fail "screenshot has only $colours colours: the scene was not drawn"
[ -f "$work/profiles/p.db" ] || fail "no profile at the --profile path"
[ -n "$(ls -A "$work/cache/tandleberry/pictures" 2>/dev/null)" ] || fail "no pictures cached in XDG_CACHE_HOME/tandleberry/pictures"
[ ! -e "$work/profiles/picture-cache" ] || fail "pictures cached beside the profile"
[ ! -e "$work/home/.cache" ] || fail "wrote to ~/.cache although XDG_CACHE_HOME was set"
pass

# Without --profile or XDG folders (and with a relative XDG_CACHE_HOME, which is to be ignored):
# the profile in SDL's per-user data folder, the pictures in ~/.cache.
(cd "$work/elsewhere" && game HOME="$work/home2" XDG_CACHE_HOME=relative-cache "$prefix/bin/tandleberry" \
  --headless --frames 30 --scene 1 --screenshot shot2.png) 2>"$work/err" || fail "the installed game failed: $(cat "$work/err")"
[ -f "$work/home2/.local/share/Tandleberry/Tandleberry/profile.db" ] || fail "no profile in ~/.local/share/Tandleberry/Tandleberry"
[ -n "$(ls -A "$work/home2/.cache/tandleberry/pictures" 2>/dev/null)" ] || fail "no pictures cached in ~/.cache/tandleberry/pictures"
[ ! -e "$work/elsewhere/relative-cache" ] || fail "a relative XDG_CACHE_HOME was used"
pass

# A binary moved away from its data: one line naming the folders it looked in, status 1.
mkdir -p "$work/lonely/bin"
cp "$prefix/bin/tandleberry" "$work/lonely/bin/"
status=0
(cd "$work/elsewhere" && game HOME="$work/home" "$work/lonely/bin/tandleberry" --headless --frames 1) 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "a binary without its data exited with status $status"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "a binary without its data said more than one line: $(cat "$work/err")"
grep -qF "$work/lonely/share/tandleberry" "$work/err" && grep -qF "$work/lonely/assets" "$work/err" ||
  fail "the error does not name the folders looked in: $(cat "$work/err")"
pass

# The launcher entry and the metadata: valid, and naming each other, the binary and the icon.
desktop="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
desktop-file-validate "$desktop" >"$work/out" 2>&1 || fail "desktop-file-validate: $(cat "$work/out")"
appstreamcli validate --no-net "$metainfo" >"$work/out" 2>&1 || fail "appstreamcli validate: $(cat "$work/out")"
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ "$(PATH="$prefix/bin" command -v "$exec_program")" = "$prefix/bin/tandleberry" ] ||
  fail "Exec=$exec_program is not the installed binary"
grep -qx "Icon=$app_id" "$desktop" || fail "the launcher entry's Icon is not $app_id"
grep -q "<id>$app_id</id>" "$metainfo" || fail "the metadata's id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $app_id.desktop"
shots=$(grep -o 'docs/screenshots/[^<]*\.png' "$metainfo" || true)
[ -n "$shots" ] || fail "the metadata shows no screenshot"
for s in $shots; do [ -f "$source_dir/$s" ] || fail "the metadata shows $s, which is not in the tree"; done
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the metadata's newest release is $newest, the project's version $version"
pass

elapsed=$(( ($(date +%s%N) - started) / 1000000 ))
echo "install_test: $checks groups of checks passed in $elapsed ms"
