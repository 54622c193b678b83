#!/usr/bin/env bash
# Sets everything up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs the
# whole test suite; then the web page, built with Emscripten, in headless chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
# JOBS caps the parallel jobs on a shared machine (default: every core).
jobs=${JOBS:-$(nproc)}
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DBRAWLER_SANITIZE=ON -DBRAWLER_BENCH=OFF > /dev/null
cmake --build build/test -j "$jobs"
(cd build/test && ctest --output-on-failure -j "$jobs" --timeout 300)
./scripts/web_test.sh
