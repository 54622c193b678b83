#!/usr/bin/env bash
# The home's memory after a battle beside the home's alone: RUNS pairs of whole processes in
# turn, each on its own display. Usage:
#   bench/window/home_after_battle.sh BRAWLER [RUNS] [CORE]
# CORE pins both to one core (taskset); RSS in MB, the ratio pair by pair.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
brawler=$1 runs=${2:-3} core=${3:-}
pin=()
[[ -n $core ]] && pin=(taskset -c "$core")
last_rss() { awk 'END {print $4}'; }
echo "pair  home alone MB  battle MB  home after battle MB  ratio"
for i in $(seq "$runs"); do
    alone=$(xvfb-run -a -s "-screen 0 1920x1080x24" "${pin[@]}" "$here/rss_at_marks.sh" \
        "$brawler" "$here/home_alone.qa" | last_rss)
    marks=$(xvfb-run -a -s "-screen 0 1920x1080x24" "${pin[@]}" "$here/rss_at_marks.sh" \
        "$brawler" "$here/home_after_battle.qa")
    battle=$(awk 'NR == 1 {print $4}' <<<"$marks")
    after=$(last_rss <<<"$marks")
    awk -v i="$i" -v a="$alone" -v b="$battle" -v h="$after" \
        'BEGIN {printf "%-5d %-14.1f %-10.1f %-21.1f %.3f\n", i, a/1024, b/1024, h/1024, h/a}'
done
