#!/usr/bin/env bash
# Sets up what is missing, builds the game as a web page into build/web and serves its page folder
# (build/web/page, and nothing else of the build) on localhost, precompressed, printing the page's
# address (PORT, default 8080). `--build-only` stops after the build.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh web
prefix=$(./scripts/web_deps.sh)
jobs=${JOBS:-$(nproc)}
[ "$jobs" -gt 8 ] && jobs=8
# Optimised links run the distribution's JavaScript tools, which this node does not find alone.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build/web -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DBRAWLER_WEB_DEPS="$prefix" > /dev/null
cmake --build build/web -j "$jobs"
[ "${1:-}" = --build-only ] && exit 0
exec python3 scripts/web_serve.py build/web/page "${PORT:-8080}"
