#!/usr/bin/env bash
# Builds the Debian package and installs it as a player would on a fresh Debian 12: debootstrap
# makes a minimal bookworm root from this machine's mirror, the package is copied in and installed
# with `apt-get install ./tandleberry_*.deb` (apt fetches the libraries it depends on), and then, as
# an ordinary user of that root, the game starts headless as `tandleberry` from the PATH and in a
# window (on an Xvfb of this machine) from the launcher entry's Exec line. Each start must draw
# the play scene; the profile and the picture cache must land in the user's folders; removing the
# package must leave none of its files. Prints the package's size and the install's time.
#
#   scripts/deb_test.sh [build-dir]      (build-dir: build by default; the preset "default" if absent)
#
# Needs root (debootstrap, chroot, mount) and the mirror, and takes about a minute, so
# scripts/test.sh does not run it. DEB_TEST_MIRROR overrides the mirror read from /etc/apt.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "deb_test: needs root (debootstrap, chroot and mount)" >&2; exit 2; }
bash scripts/setup.sh
build=${1:-build}
app_id=io.github.tandleberry.Tandleberry
tool="$build/tandleberry_picture_tool"
seconds() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.1f", (b - a) / 1e9}'; }

# The package, from a fresh build.
[ -f "$build/CMakeCache.txt" ] || cmake --preset default >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
rm -f "$build"/tandleberry_*.deb
(cd "$build" && cpack -G DEB >/dev/null 2>&1)
deb=$(ls "$build"/tandleberry_*.deb)
deb_bytes=$(stat -c %s "$deb")

# The machine's Debian mirror: the first source of the suite bookworm itself (deb822 .sources
# files first, then the one-line sources.list).
mirror=${DEB_TEST_MIRROR:-}
if [ -z "$mirror" ]; then
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    mirror=$(awk 'BEGIN {RS = ""; FS = "\n"}
      { uri = ""; suite = 0; deb = 0
        for (i = 1; i <= NF; i++) {
          if ($i ~ /^URIs:/) { split($i, w, /[ \t]+/); uri = w[2] }
          if ($i ~ /^Suites:/ && $i ~ /[ \t]bookworm([ \t]|$)/) suite = 1
          if ($i ~ /^Types:/ && $i ~ /[ \t]deb([ \t]|$)/) deb = 1
        }
        if (uri != "" && suite && deb) { print uri; exit } }' "$f")
    [ -n "$mirror" ] && break
  done
fi
if [ -z "$mirror" ] && [ -f /etc/apt/sources.list ]; then
  mirror=$(sed -E 's/\[[^]]*\]//' /etc/apt/sources.list | awk '$1 == "deb" && $3 == "bookworm" {print $2; exit}')
fi
[ -n "$mirror" ] || { echo "deb_test: no bookworm mirror in /etc/apt; set DEB_TEST_MIRROR" >&2; exit 2; }

root=$(mktemp -d /var/tmp/tandleberry-deb-test-XXXXXX)
chmod 755 "$root"  # the root of a system: the player and apt's _apt user walk through it
xvfb=""
socket=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  # Nothing is removed while anything of this machine is still mounted inside the root.
  local held=0
  for m in ${socket:+"$root$socket"} "$root/proc"; do
    if findmnt -rn --mountpoint "$m" >/dev/null; then umount "$m" || held=1; fi
  done
  if [ "$held" -eq 0 ]; then rm -rf --one-file-system "$root"; else echo "deb_test: $root still has mounts, left" >&2; fi
}
trap cleanup EXIT
in_root() { chroot "$root" "$@"; }
# As the player, with a login's plain environment.
as_player() {
  chroot --userspec=player:player "$root" env -i HOME=/home/player USER=player \
    PATH=/usr/local/bin:/usr/bin:/bin:/usr/games "$@"
}
fail() { echo "deb_test: $*" >&2; exit 1; }
drawn() {  # drawn FILE W H: the screenshot is of that size and has the play scene's colours
  local info dims colours
  [ -f "$1" ] || fail "no screenshot $1"
  info=$("$tool" inspect "$1") || fail "cannot read $1"
  read -r dims colours <<<"$info"
  [ "$dims" = "${2}x${3}" ] || fail "$1 is $dims, not ${2}x${3}"
  [ "$colours" -ge 1000 ] || fail "$1 has only $colours colours: the scene was not drawn"
}

echo "deb_test: debootstrap of a minimal bookworm from $mirror"
t0=$(date +%s%N)
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 ||
  { tail -20 "$root.log" >&2; rm -f "$root.log"; fail "debootstrap failed"; }
rm -f "$root.log"
t1=$(date +%s%N)
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
cp "$deb" "$root/tmp/"
in_root useradd --create-home --shell /bin/sh player
in_root apt-get update -qq
before_kb=$(du -sk --exclude=proc "$root" | cut -f1)
before_packages=$(in_root dpkg-query -W -f='.\n' | wc -l)

t2=$(date +%s%N)
in_root sh -c 'cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq ./tandleberry_*.deb' >"$root/tmp/install.log" 2>&1 ||
  { cat "$root/tmp/install.log" >&2; fail "apt-get install of the package failed"; }
t3=$(date +%s%N)
after_kb=$(du -sk --exclude=proc "$root" | cut -f1)
added_packages=$(( $(in_root dpkg-query -W -f='.\n' | wc -l) - before_packages ))

# From the PATH, headless, in the player's home: the profile in SDL's per-user data folder and the
# pictures in ~/.cache.
as_player sh -c 'cd && tandleberry --headless --frames 30 --scene 1 --screenshot headless.png' ||
  fail "tandleberry from the PATH failed"
drawn "$root/home/player/headless.png" 1280 720
[ -f "$root/home/player/.local/share/Tandleberry/Tandleberry/profile.db" ] || fail "no profile in ~/.local/share/Tandleberry/Tandleberry"
[ -n "$(ls -A "$root/home/player/.cache/tandleberry/pictures" 2>/dev/null)" ] || fail "no pictures in ~/.cache/tandleberry/pictures"

# From the launcher entry, in a window on an X server of this machine (its socket bound into the root).
desktop="$root/usr/share/applications/$app_id.desktop"
[ -f "$desktop" ] || fail "no launcher entry $app_id.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | sed -E 's/ ?%[fFuUdDnNickvm]//g')
[ -n "$exec_line" ] || fail "the launcher entry has no Exec line"
display=:$(( 90 + RANDOM % 400 ))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -S "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
socket=/tmp/.X11-unix/X${display#:}
[ -S "$socket" ] || fail "Xvfb did not start on $display"
mkdir -p "$root/tmp/.X11-unix"
touch "$root$socket"
mount --bind "$socket" "$root$socket"
# No sound server runs in the root: the game must start all the same, silent.
as_player DISPLAY="$display" sh -c "cd && $exec_line --frames 60 --scene 1 --screenshot window.png" ||
  fail "the launcher entry's command ($exec_line) failed in a window"
drawn "$root/home/player/window.png" 1280 720
icons="scalable/apps/$app_id.svg"
for size in 16 32 48 64 128 256 512; do icons="$icons ${size}x${size}/apps/$app_id.png"; done
for icon in $icons; do [ -f "$root/usr/share/icons/hicolor/$icon" ] || fail "the package lacks the icon $icon"; done

# Removing the package takes all of its files with it.
files=$(in_root dpkg-query -L tandleberry)
in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq tandleberry >/dev/null 2>&1 || fail "apt-get purge failed"
for f in $files; do [ -f "$root$f" ] && fail "$f is left after the package was purged"; done

echo "deb_test: package $(basename "$deb"): $(awk -v b="$deb_bytes" 'BEGIN {printf "%.2f MB (%d bytes)", b / 1048576, b}')," \
  "installed size $(dpkg-deb -f "$deb" Installed-Size) KB"
echo "deb_test: debootstrap $(seconds "$t0" "$t1") s; apt-get install ./$(basename "$deb") $(seconds "$t2" "$t3") s," \
  "with $((added_packages - 1)) dependencies fetched from the mirror, $(( (after_kb - before_kb) / 1024 )) MB more on disk"
echo "deb_test: started from the PATH (headless) and from the launcher entry (window) as a user; purged cleanly"
