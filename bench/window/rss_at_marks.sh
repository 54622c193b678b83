#!/usr/bin/env bash
# Runs the game's window with a QA script and prints its resident memory each time the script
# answers `scene` (the script's marks), read from outside through /proc, so nothing is loaded into
# the measured process; the run ends one frame after the script. Usage:
#   bench/window/rss_at_marks.sh BRAWLER SCRIPT.qa [more brawler arguments]
# Prints one line a mark: `mark N SCENE RSS_KB`. Needs a display (run under xvfb-run).
set -euo pipefail
brawler=$1 script=$2
shift 2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
n=0
exec {out}< <(exec "$brawler" --window --data-dir "$data" --script "$script" --frames 1 "$@" 2>/dev/null)
pid=$!
while IFS= read -r line <&"$out"; do
    [[ $line == scene\ * ]] || continue
    n=$((n + 1))
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
    echo "mark $n ${line#scene } $rss"
done
wait "$pid"
