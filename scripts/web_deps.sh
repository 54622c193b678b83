#!/usr/bin/env bash
# Builds the browser build's libraries (zlib, libpng, freetype, SDL2, SDL2_ttf, SDL2_mixer) with Emscripten from
# the distribution's source packages, once per set of versions and build recipe, into a cache
# outside the tree. Prints the install prefix. Emscripten's own SDL2 port needs the internet; these
# need only apt.
set -euo pipefail

versions=(
  zlib=1:1.2.13.dfsg-1
  libpng1.6=1.6.39-2+deb12u5
  freetype=2.12.1+dfsg-5+deb12u4
  libsdl2=2.26.5+dfsg-1
  libsdl2-ttf=2.20.1+dfsg-2
  libsdl2-mixer=2.6.2+dfsg-2
)
emcc_version=$(emcc -dumpversion)
key="emcc-$emcc_version"
for v in "${versions[@]}"; do key="$key+${v//:/_}"; done
# The recipe is this script: a change of flags or options is a new build.
key="$key+recipe-$(sha1sum < "$0" | cut -c1-12)"
cache=${BRAWLER_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brawler-web}
root="$cache/$(echo "$key" | sha1sum | cut -c1-12)"
prefix="$root/prefix"
mkdir -p "$cache"
# One build of a key at a time: a second run waits for the first and takes its result.
exec 9> "$root.lock"
flock 9
if [ -f "$root/done" ]; then
  echo "$prefix"
  exit 0
fi

jobs=${JOBS:-$(nproc)}
[ "$jobs" -gt 8 ] && jobs=8
rm -rf "$root"
mkdir -p "$root/apt/lists/partial" "$root/apt/archives/partial" "$root/src" "$root/logs" "$prefix"
echo "$key" > "$root/versions"
logs="$root/logs"
echo "web: building the libraries into $root (logs: $logs)" >&2

# The main suite's sources only: a private apt configuration, so the machine's own is untouched.
echo "deb-src http://deb.debian.org/debian bookworm main" > "$root/apt/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$root/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$root/apt/lists" -o "Dir::Cache=$root/apt" -o APT::Sandbox::User=root)
apt-get "${apt_opts[@]}" update -qq >> "$logs/apt.log" 2>&1
(cd "$root/src" && apt-get "${apt_opts[@]}" source -qq "${versions[@]}" >> "$logs/apt.log" 2>&1)
src() { find "$root/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }

# Optimised builds run the distribution's JavaScript tools, which this node does not find alone.
export NODE_PATH=/usr/share/nodejs
# -O2 for the libraries only, not for the test programs of CMake's configure checks.
cmake_common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG"
  -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
  -DBUILD_SHARED_LIBS=OFF)
# Runs a library's build steps into its own log, timed; a failure shows the end of the log.
logged() {  # name, command...
  local name=$1 started=$SECONDS
  shift
  if ! "$@" > "$logs/$name.log" 2>&1; then
    tail -n 30 "$logs/$name.log" >&2
    echo "web: $name failed (log: $logs/$name.log)" >&2
    return 1
  fi
  echo "web: $name built in $((SECONDS - started)) s" >&2
}
cmake_steps() {  # name, source dir, cmake options...
  local name=$1 dir=$2
  shift 2
  emcmake cmake -S "$dir" -B "$root/build/$name" "${cmake_common[@]}" "$@" &&
    cmake --build "$root/build/$name" -j "$jobs" && cmake --install "$root/build/$name"
}
build_cmake() { logged "$1" cmake_steps "$@"; }

# zlib's own configure script (not autotools) costs less than its CMake build, which would also
# link its example programs.
zlib_steps() (
  cd "$(src zlib)" && CFLAGS="-O2" emconfigure ./configure --static --prefix="$prefix" &&
    emmake make -j "$jobs" libz.a && emmake make install
)

# Freetype with the modules SDL2_ttf needs for TrueType fonts (and the gzip code the font tables'
# reader calls) and nothing more: the other font formats, caches and renderers are neither
# compiled nor registered.
build_freetype() {
  local dir
  dir=$(src freetype)
  sed -i -E '/^  src\/(bdf|bzip2|cache|cff|cid|lzw|pcf|pfr|psaux|pshinter|sdf|svg|type1|type42|winfonts)\//d' \
    "$dir/CMakeLists.txt"
  cat > "$dir/include/freetype/config/ftmodule.h" <<'EOF'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
EOF
  build_cmake freetype "$dir" "${zlib[@]}" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

# SDL2 with what the page uses (video, audio, the game controllers, the file system) and the
# browser's drivers only. Its three hundred configure checks only compile, never link: with these
# versions that makes the same SDL_config.h as linking each check (compared when they were
# pinned), and a check wrongly passed would leave a symbol the game's link reports as undefined.
build_sdl2() {
  build_cmake sdl2 "$(src libsdl2)" -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL2_DISABLE_SDL2MAIN=ON -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF -DSDL_HAPTIC=OFF \
    -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_HIDAPI=OFF -DSDL_MISC=OFF -DSDL_LOCALE=OFF \
    -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF
}

# SDL2's configure runs one check at a time for minutes: the other libraries build meanwhile.
build_sdl2 &
sdl2=$!
logged zlib zlib_steps
zlib=(-DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")
build_cmake libpng "$(src libpng1.6)" "${zlib[@]}" -DPNG_SHARED=OFF -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF
build_freetype
wait "$sdl2"
build_cmake sdl2_ttf "$(src libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
# SDL2_mixer with the WAV reader alone: the game's sounds are WAV files.
build_cmake sdl2_mixer "$(src libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF \
  -DSDL2MIXER_WAVE=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2"
rm -rf "$root/build" "$root/src" "$root/apt"
touch "$root/done"
echo "$prefix"
