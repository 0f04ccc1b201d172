#!/usr/bin/env bash
# Sets up, builds and runs every test: unit tests, play scripts and scene checks.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_VSYNC=0
cd build
ctest --output-on-failure -j "$(nproc)"
