#!/usr/bin/env bash
# Builds the browser build's libraries (zlib, libpng, freetype, SDL2, SDL2_ttf) with Emscripten from
# the distribution's source packages, once per set of versions, into a cache outside the tree.
# Prints the install prefix. Emscripten's own SDL2 port needs the internet; these need only apt.
set -euo pipefail

versions=(
  zlib=1:1.2.13.dfsg-1
  libpng1.6=1.6.39-2+deb12u5
  freetype=2.12.1+dfsg-5+deb12u4
  libsdl2=2.26.5+dfsg-1
  libsdl2-ttf=2.20.1+dfsg-2
)
emcc_version=$(emcc -dumpversion)
key="emcc-$emcc_version"
for v in "${versions[@]}"; do key="$key+${v//:/_}"; done
cache=${BRAWLER_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brawler-web}
root="$cache/$(echo "$key" | sha1sum | cut -c1-12)"
prefix="$root/prefix"
if [ -f "$root/done" ]; then
  echo "$prefix"
  exit 0
fi

jobs=${JOBS:-$(nproc)}
[ "$jobs" -gt 8 ] && jobs=8
rm -rf "$root"
mkdir -p "$root/apt/lists/partial" "$root/apt/archives/partial" "$root/src" "$prefix"
echo "$key" > "$root/versions"
log="$root/build.log"
echo "web: building the libraries into $root (log: $log)" >&2

# The main suite's sources only: a private apt configuration, so the machine's own is untouched.
echo "deb-src http://deb.debian.org/debian bookworm main" > "$root/apt/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$root/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$root/apt/lists" -o "Dir::Cache=$root/apt" -o APT::Sandbox::User=root)
apt-get "${apt_opts[@]}" update -qq >> "$log" 2>&1
(cd "$root/src" && apt-get "${apt_opts[@]}" source -qq "${versions[@]}" >> "$log" 2>&1)
src() { find "$root/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n1; }

# Optimised builds run the distribution's JavaScript tools, which this node does not find alone.
export NODE_PATH=/usr/share/nodejs
flags="-O2"
cmake_common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_C_FLAGS="$flags")
build_cmake() {  # name, source dir, cmake options...
  local name=$1 dir=$2
  shift 2
  echo "web: $name" >&2
  emcmake cmake -S "$dir" -B "$root/build/$name" "${cmake_common[@]}" "$@" >> "$log" 2>&1
  cmake --build "$root/build/$name" -j "$jobs" >> "$log" 2>&1
  cmake --install "$root/build/$name" >> "$log" 2>&1
}

echo "web: zlib" >&2
(cd "$(src zlib)" && CFLAGS="$flags" emconfigure ./configure --static --prefix="$prefix" &&
  emmake make -j "$jobs" libz.a && emmake make install) >> "$log" 2>&1
zlib=(-DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")
build_cmake libpng "$(src libpng1.6)" "${zlib[@]}" -DPNG_SHARED=OFF -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF
build_cmake freetype "$(src freetype)" "${zlib[@]}" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_cmake sdl2 "$(src libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
  -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
build_cmake sdl2_ttf "$(src libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
rm -rf "$root/build" "$root/src" "$root/apt"
touch "$root/done"
echo "$prefix"
