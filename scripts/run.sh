#!/usr/bin/env bash
# Sets everything up and runs the game: in a window where there is a display, headless otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBRAWLER_BENCH=OFF > /dev/null
cmake --build build/release -j "$(nproc)" --target brawler
exec ./build/release/brawler "$@"
