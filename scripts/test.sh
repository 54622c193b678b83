#!/usr/bin/env bash
# Sets everything up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs the
# whole test suite; then the web page, built with Emscripten, in headless chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/setup.sh web
# JOBS caps the parallel jobs on a shared machine (default: every core).
jobs=${JOBS:-$(nproc)}
# The web page's libraries build meanwhile: a first build spends minutes on one configure check
# after another, which would leave cores idle on its own. Later runs take them from the cache.
mkdir -p build
setsid ./scripts/web_deps.sh > build/web-deps.log 2>&1 &
deps=$!
trap 'kill -- -"$deps" 2> /dev/null || true' EXIT
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DBRAWLER_SANITIZE=ON -DBRAWLER_BENCH=OFF > /dev/null
cmake --build build/test -j "$jobs"
(cd build/test && ctest --output-on-failure -j "$jobs" --timeout 300)
wait "$deps" || { cat build/web-deps.log; exit 1; }
grep '^web: ' build/web-deps.log || true
./scripts/web_test.sh
