#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, play and test the game.
# `setup.sh web` installs only what the web build needs (./scripts/web.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

base=(build-essential cmake ninja-build pkg-config nlohmann-json3-dev python3)
# The web build: Emscripten; esbuild bundles and minifies the page; fontTools (with Brotli) cuts
# the font down to a web font; nginx serves the site with its precompressed files (brotli_static
# from its module); librsvg's rsvg-convert and cwebp make the largest sprites WebP pictures.
web=(emscripten esbuild python3-fonttools python3-brotli nginx-light libnginx-mod-http-brotli-static
     librsvg2-bin webp)
rest=(
  clang clang-format libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  fonts-dejavu-core xvfb chromium
)
packages=("${base[@]}" "${web[@]}")
if [ "${1:-}" != web ]; then packages+=("${rest[@]}"); fi
command -v node > /dev/null || packages+=(nodejs)
command -v npm > /dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

# The browser test's Node packages (playwright-core drives Debian's Chromium; axe-core checks
# the page).
if [ "${1:-}" != web ] && { [ ! -d frontends/web/tests/node_modules/playwright-core ] ||
                             [ ! -d frontends/web/tests/node_modules/axe-core ]; }; then
  echo "Installing the browser test's Node packages"
  npm ci --prefix frontends/web/tests --no-audit --no-fund --loglevel=error
fi
