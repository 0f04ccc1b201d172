#!/usr/bin/env bash
# Installs what is missing, builds the game for the browser into build-web/ (Emscripten) and
# serves it with nginx on http://127.0.0.1:8080/ (compressed, cacheable, as a static host would).
# `--build-only` builds without serving. GE_WEB_PORT picks another port.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh web
export NODE_PATH=/usr/share/nodejs  # Emscripten's optimiser needs Debian's acorn

build_dir=${GE_WEB_BUILD_DIR:-build-web}
if [ ! -f "$build_dir/build.ninja" ]; then
  emcmake cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DGE_DESKTOP=OFF -DGE_TESTS=OFF -DGE_BENCHMARKS=OFF \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch" > /dev/null
fi
cmake --build "$build_dir" -j "$(nproc)"
if [ "${1:-}" = --build-only ]; then exit 0; fi

exec node frontends/web/site/serve.js "$build_dir/site" "${GE_WEB_PORT:-8080}"
