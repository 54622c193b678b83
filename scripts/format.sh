#!/usr/bin/env bash
# Formats the C++ sources of src/, tests/, bench/, fuzz/ and tools/ by .clang-format, in place.
# `format.sh --check` changes nothing: it names every file that is not formatted and exits 1.
# Files may be named after the options to format (or check) only those.
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
if [ "${1:-}" = --check ]; then
    check=1
    shift
fi
if [ $# -eq 0 ]; then
    mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' \
        'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h' 'tools/*.cpp' 'tools/*.h')
else
    files=("$@")
fi
if [ "$check" -eq 0 ]; then
    clang-format -i --style=file "${files[@]}"
    exit 0
fi
unformatted=0
for f in "${files[@]}"; do
    if ! clang-format --style=file "$f" | cmp -s - "$f"; then
        echo "not formatted: $f"
        unformatted=1
    fi
done
exit "$unformatted"
