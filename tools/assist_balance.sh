#!/usr/bin/env bash
# The bot's whole campaign from a fresh store for seeds 1..SEEDS, each without and with assist
# mode, and the two side by side (tools/plot_assist.py): the figures of docs/BALANCE.md's
# "Assist mode" section, from one command.
#
#     tools/assist_balance.sh [BRAWLER] [OUT] [SEEDS]
#
# BRAWLER defaults to build/bench/brawler (./scripts/bench.sh builds it optimised), OUT to
# docs/balance, SEEDS to 40. The runs' data folders and reports stay under build/assist-balance.
# JOBS caps the runs side by side (default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
brawler=${1:-build/bench/brawler}
out=${2:-docs/balance}
seeds=${3:-40}
jobs=${JOBS:-4}
work=build/assist-balance
rm -rf "$work"
run() {  # MODE SEED [FLAG]
  local dir="$work/$1/seed-$2"
  mkdir -p "$dir"
  "$brawler" --headless --autoplay --seed "$2" ${3:-} --data-dir "$dir" --report "$dir/report" \
    > "$dir/run.log" 2>&1 || { echo "$1 seed $2:"; tail -n 2 "$dir/run.log"; }
}
for seed in $(seq 1 "$seeds"); do
  run plain "$seed" &
  run assist "$seed" --assist &
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
done
wait
tools/setup_plots.sh
tools/plot_assist.py "$work" "$out"
