#!/usr/bin/env bash
# Sets everything up and runs the whole test suite twice: built with AddressSanitizer and
# UndefinedBehaviorSanitizer, and built optimised as the game ships (there the object allocator is
# on and its own tests run); then the web page, built with Emscripten, in headless chromium.
# The sources must be formatted and compiler warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/setup.sh web
# One formatting for the whole tree, by .clang-format; ./scripts/format.sh applies it.
./scripts/format.sh --check
# JOBS caps the parallel jobs on a shared machine (default: every core).
jobs=${JOBS:-$(nproc)}
# The web page's libraries build meanwhile: a first build spends minutes on one configure check
# after another, which would leave cores idle on its own. Later runs take them from the cache.
# Its exit status goes to a file: pids wrap within minutes on a busy machine, and bash forgets a
# finished child whose pid a later one took, so neither `wait` nor a kill may trust the pid
# once the job has ended.
mkdir -p build
rm -f build/web-deps.status
setsid sh -c './scripts/web_deps.sh > build/web-deps.log 2>&1; echo $? > build/web-deps.status' &
deps=$!
trap '[ -e build/web-deps.status ] || kill -- -"$deps" 2> /dev/null || true' EXIT
# Builds one configuration into build/DIR and runs its tests.
build_and_test() {
    local dir=$1
    shift
    cmake -S . -B "build/$dir" -DBRAWLER_WERROR=ON "$@" > /dev/null
    cmake --build "build/$dir" -j "$jobs"
    (cd "build/$dir" && ctest --output-on-failure -j "$jobs" --timeout 300)
}
build_and_test test -DCMAKE_BUILD_TYPE=Debug -DBRAWLER_SANITIZE=ON -DBRAWLER_BENCH=OFF
# The benchmarks are built (not run) so that they keep compiling.
build_and_test test-opt -DCMAKE_BUILD_TYPE=Release -DBRAWLER_SANITIZE=OFF -DBRAWLER_BENCH=ON
wait "$deps" 2> /dev/null || true
[ "$(cat build/web-deps.status 2> /dev/null)" = 0 ] || { cat build/web-deps.log; exit 1; }
grep '^web: ' build/web-deps.log || true
./scripts/web_test.sh
