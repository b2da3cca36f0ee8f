#!/usr/bin/env bash
# Builds the libraries of the web build as static WebAssembly libraries with Debian's emscripten,
# from Debian's own source packages: SDL2, SDL2_image (PNG, SVG), SDL2_ttf with FreeType,
# SDL2_mixer (OGG through stb_vorbis, WAV), Box2D and SQLite; tweeny is header-only and comes from
# the libtweeny-dev headers. Emscripten's own "ports" are not used: they would download.
#
# The result is cached under ${XDG_CACHE_HOME:-~/.cache}/tandleberry-web/, in a folder named after
# the source versions, the emscripten version and this script, so only the first build pays for it.
#
#   scripts/web_libs.sh             builds what is missing; prints the install folder (progress
#                                   goes to stderr)
#   scripts/web_libs.sh --prefix    only prints the install folder it would use
#
# Env: JOBS (default: the number of cores).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tandleberry-web
jobs=${JOBS:-$(nproc)}
# Debian's nodejs searches /usr/share/nodejs for modules; another node does not, and emcc's
# optimiser needs acorn from there.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

libs=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype box2d sqlite3)

# The version `apt-get source` would fetch: the highest the source lists know.
source_version() { apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/{print $2}' | sort -V | tail -n1; }

key_text() {
  for p in "${libs[@]}"; do
    local v; v=$(source_version "$p")
    [ -n "$v" ] || { echo "web_libs: no source package $p (is deb-src set up? run scripts/web_setup.sh)" >&2; exit 1; }
    echo "$p=$v"
  done
  echo "tweeny=$(dpkg-query -W -f='${Version}' libtweeny-dev)"
  echo "emscripten=$(dpkg-query -W -f='${Version}' emscripten)"
  # The build steps themselves: a changed flag builds again, a changed comment does not.
  grep -v -e '^[[:space:]]*#' -e '^[[:space:]]*$' "$here/web_libs.sh" | sha256sum | cut -c1-16
}
key=$(key_text | sha256sum | cut -c1-12)
emver=$(dpkg-query -W -f='${Version}' emscripten | sed 's/[~+].*//')
prefix=$cache/libs-emscripten-$emver-$key
if [ "${1:-}" = "--prefix" ]; then echo "$prefix"; exit 0; fi
if [ -f "$prefix/.complete" ]; then echo "$prefix"; exit 0; fi

t_start=$SECONDS
work=$cache/work-$key
logs=$prefix/logs
rm -rf "$prefix" "$work"
mkdir -p "$prefix"/{include,lib/pkgconfig} "$logs" "$work/src" "$cache/downloads"
key_text > "$prefix/versions.txt"

# ---- sources ----------------------------------------------------------------------------------
# One package at a time: apt-get source unpacks nothing of a batch when one package fails.
for p in "${libs[@]}"; do
  v=$(source_version "$p")
  dsc=$(ls "$cache/downloads/${p}_${v#*:}.dsc" 2>/dev/null || true)
  if [ -z "$dsc" ]; then
    (cd "$cache/downloads" && apt-get source --download-only -qq "$p=$v" >"$logs/$p.download.log" 2>&1) \
      || { cat "$logs/$p.download.log" >&2; exit 1; }
    dsc=$cache/downloads/${p}_${v#*:}.dsc
  fi
  (cd "$work/src" && dpkg-source --no-check -x "$dsc" >"$logs/$p.unpack.log" 2>&1) \
    || { cat "$logs/$p.unpack.log" >&2; exit 1; }
done
srcdir() { ls -d "$work/src/$1"-[0-9]* | head -n1; }
ver() { local d; d=$(basename "$(srcdir "$1")"); d=${d#"$1"-}; echo "${d%%+*}"; }

# Never let pkg-config see the host's .pc files.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
common=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
  -DCMAKE_FIND_ROOT_PATH="$prefix"        # emscripten's toolchain file searches only its sysroot otherwise
  -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
)

cm() { # cm NAME SOURCE_DIR [cmake arguments...]
  local name=$1 dir=$2; shift 2
  local b=$work/build/$name t0=$SECONDS t1
  emcmake cmake -S "$dir" -B "$b" "${common[@]}" "$@" >"$logs/$name.configure.log" 2>&1 \
    || { tail -40 "$logs/$name.configure.log" >&2; return 1; }
  t1=$SECONDS
  cmake --build "$b" -j"$jobs" >"$logs/$name.build.log" 2>&1 \
    || { grep -E 'error|Error' "$logs/$name.build.log" | head -40 >&2; return 1; }
  cmake --install "$b" >"$logs/$name.install.log" 2>&1
  echo "web_libs: $name configured in $((t1 - t0)) s, built in $((SECONDS - t1)) s" >&2
}

# The static builds of SDL2_image, SDL2_ttf and SDL2_mixer install no .pc file.
write_pc() { # write_pc NAME VERSION REQUIRES LIBS CFLAGS
  cat >"$prefix/lib/pkgconfig/$1.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $1 (static, emscripten)
Version: $2
Requires: $3
Libs: -L\${libdir} $4
Cflags: -I\${includedir} $5
PC
}

build_sdl2() { cm sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF; }

build_freetype() {
  cm freetype "$(srcdir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_sdl2_ttf() {
  cm sdl2_ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2" -Dfreetype_DIR="$prefix/lib/cmake/freetype"
  write_pc SDL2_ttf "$(ver libsdl2-ttf)" "sdl2 freetype2" "-lSDL2_ttf" "-I\${includedir}/SDL2"
}

build_sdl2_image() {
  local off=()
  for f in AVIF GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV; do off+=(-DSDL2IMAGE_$f=OFF); done
  # stb_image and nanosvg are inside SDL2_image: no libpng or zlib to build.
  cm sdl2_image "$(srcdir libsdl2-image)" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_BMP=ON "${off[@]}" -DSDL2_DIR="$prefix/lib/cmake/SDL2"
  write_pc SDL2_image "$(ver libsdl2-image)" "sdl2" "-lSDL2_image" "-I\${includedir}/SDL2"
}

build_sdl2_mixer() {
  # Ogg Vorbis through the stb_vorbis inside SDL2_mixer: no libogg or libvorbis to build.
  cm sdl2_mixer "$(srcdir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2"
  write_pc SDL2_mixer "$(ver libsdl2-mixer)" "sdl2" "-lSDL2_mixer" "-I\${includedir}/SDL2"
}

build_box2d() {
  cm box2d "$(srcdir box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

build_sqlite() {
  # Debian's source is SQLite's full tree: make the single-file source with the host's compiler
  # and tclsh, then compile that one file for the browser.
  local dir t0=$SECONDS b=$work/build/sqlite; dir=$(srcdir sqlite3)
  mkdir -p "$b"
  (cd "$b" && env -u CC -u CXX "$dir/configure" --disable-tcl >"$logs/sqlite.configure.log" 2>&1 \
     && make -j"$jobs" sqlite3.c sqlite3.h sqlite3ext.h >"$logs/sqlite.amalgamation.log" 2>&1) \
    || { tail -40 "$logs/sqlite.amalgamation.log" >&2; return 1; }
  # One thread, no extension loading, no memory-mapped files (the browser's files live in memory).
  emcc -O2 -c "$b/sqlite3.c" -o "$b/sqlite3.o" -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 \
    -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DQS=0 -DSQLITE_OMIT_DEPRECATED -DSQLITE_USE_ALLOCA \
    -DSQLITE_MAX_MMAP_SIZE=0
  emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$b/sqlite3ext.h" "$prefix/include/"
  write_pc sqlite3 "$(cat "$dir/VERSION")" "" "-lsqlite3" ""
  echo "web_libs: sqlite built in $((SECONDS - t0)) s" >&2
}

build_tweeny() {
  local t=/usr/include/tweeny
  [ -d "$t" ] || { echo "web_libs: no $t (libtweeny-dev; run scripts/web_setup.sh)" >&2; return 1; }
  cp -r "$t" "$prefix/include/tweeny"
}

# SDL2's configure runs some 320 probes, each a full emcc compile and link, and takes most of the
# time; the libraries that do not need SDL2 build beside it, then the three that do.
run_group() {
  local pids=() names=() failed=0 i
  for step in "$@"; do "build_$step" & pids+=($!); names+=("$step"); done
  for i in "${!pids[@]}"; do wait "${pids[$i]}" || { echo "web_libs: ${names[$i]} failed (logs in $logs)" >&2; failed=1; }; done
  return $failed
}
echo "web_libs: building the libraries into $prefix (first build only)" >&2
run_group sdl2 freetype box2d sqlite tweeny
run_group sdl2_ttf sdl2_image sdl2_mixer
rm -rf "$work"
# Libraries of other versions or steps are of no more use.
for old in "$cache"/libs-*; do [ "$old" = "$prefix" ] || rm -rf "$old"; done
echo "web_libs: all libraries in $((SECONDS - t_start)) s" > "$prefix/build-time.txt"
cat "$prefix/build-time.txt" >&2
touch "$prefix/.complete"
echo "$prefix"
