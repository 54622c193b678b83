#!/usr/bin/env bash
# The busiest battle in the window for MINUTES minutes (30 by default), the level started afresh
# each minute so that the fight never runs out, its resident memory read from outside at the end
# of every minute (bench/window/rss_at_marks.sh: nothing loaded into the measured process).
# Prints each minute's mark, then the last beside the first. Usage:
#   bench/window/long_battle.sh BRAWLER [MINUTES] [CORE]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
brawler=$1 minutes=${2:-30} core=${3:-}
pin=()
[[ -n $core ]] && pin=(taskset -c "$core")
script=$(mktemp --suffix .qa)
trap 'rm -f "$script"' EXIT
{
    # As busy_battle.qa: stage 19, level 3, the hero at the top of his health and armour.
    printf '%s\n' "until scene Intro 30" "call Init_vars" "set curStage 19" "set curLevel 3" \
        "set upgrade[0] 20" "set headID 21" "set bodyID 21"
    for _ in $(seq "$minutes"); do
        printf '%s\n' "call TransitionToScene Battle 0 false" "until scene Battle 10" "wait 55" \
            "scene"
    done
    echo "wait 2"
} >"$script"
marks=$(xvfb-run -a -s "-screen 0 1920x1080x24" "${pin[@]}" "$here/rss_at_marks.sh" \
    "$brawler" "$script")
echo "$marks"
awk 'NR == 1 {first = $4} {last = $4; scene = $3} END {
    printf "after the first minute %.1f MB, at the end %.1f MB (%s): %+.2f %%\n",
        first / 1024, last / 1024, scene, (last - first) * 100 / first }' <<<"$marks"
