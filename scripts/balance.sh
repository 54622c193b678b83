#!/usr/bin/env bash
# Plays the bot's campaign for seeds 1-8 (seed 7 also without adverts), draws the reference run's
# plots into docs/balance and writes the figures into docs/BALANCE.md and docs/AUTOPLAY.md.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
tools/setup_plots.sh
# JOBS caps the parallel jobs on a shared machine (default: every core).
jobs=${JOBS:-$(nproc)}
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBRAWLER_BENCH=OFF > /dev/null
cmake --build build/release -j "$jobs" --target brawler
export runs=build/balance
rm -rf "$runs"
mkdir -p "$runs"
# A stuck campaign (exit status 1) still writes its report, and the figures name its result.
campaign() {  # folder, seed, advert mode
    build/release/brawler --headless --autoplay --seed "$2" --ad-mode "$3" \
        --data-dir "$runs/$1/store" --report "$runs/$1" > "$runs/$1.log" 2>&1 || [ $? -eq 1 ]
}
export -f campaign
{
    for seed in 1 2 3 4 5 6 7 8; do echo "seed-$seed $seed ready"; done
    echo "seed-7-never 7 never"
} | xargs -P "$jobs" -L 1 bash -c 'campaign "$@"' _
tools/plot_balance.py "$runs/seed-7" docs/balance
tools/balance_figures.py "$runs" docs/BALANCE.md docs/AUTOPLAY.md
