#!/usr/bin/env bash
# Installs what the build needs on a Debian 12 machine; only what is missing, sudo only when not root.
# `setup.sh web` adds what the browser build and its test need.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcurl4-openssl-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev fonts-dejavu-core librsvg2-bin
  xvfb openbox clang-format
)
if [ "${1:-}" = web ]; then
  packages+=(emscripten dpkg-dev chromium nodejs brotli fonttools pngquant)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" > /dev/null
fi
