#!/usr/bin/env bash
# Builds optimised and runs every benchmark under bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DBRAWLER_BENCH=ON > /dev/null
cmake --build build/bench -j "$(nproc)"
for b in $(find build/bench/bench -maxdepth 1 -type f -executable | sort); do "$b" "$@"; done
