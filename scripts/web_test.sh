#!/usr/bin/env bash
# Builds the web page and checks it in headless chromium (tests/web/page_test.mjs): the first
# frame, a scripted run to the intro, a click and a tap on its continue button, a save over a
# reload, slow or unreadable. The screenshots land in build/web-shots.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/web.sh --build-only
npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
mkdir -p build/web-shots
node tests/web/page_test.mjs build/web build/web-shots
