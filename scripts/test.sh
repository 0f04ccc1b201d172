#!/usr/bin/env bash
# Sets up, builds and runs every test: unit tests, play scripts and scene checks; then the same
# engine and game code again under AddressSanitizer and UndefinedBehaviorSanitizer; then every
# fuzz target for a few seconds; then the web build in Chromium on a phone's touch screen.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_VSYNC=0

./scripts/build.sh
(cd build && ctest --output-on-failure -j "$(nproc)")

echo "== under the sanitizers =="
# The desktop too, on SDL's dummy drivers: a leak in the sprite cache shows in its tests.
GE_BUILD_DIR=build-asan ./scripts/build.sh -DGE_SANITIZE=ON -DGE_DESKTOP=ON -DGE_BENCHMARKS=OFF
(cd build-asan && ctest --output-on-failure -j "$(nproc)")

echo "== fuzzing, a few seconds a target =="
./fuzz/run.sh 5

echo "== in the browser, on a phone's touch screen =="
./scripts/web.sh --build-only
frontends/web/tests/page-checks
frontends/web/tests/broken-in-browser
frontends/web/tests/progress-in-browser
frontends/web/tests/access-in-browser
frontends/web/tests/play-in-browser --screenshots build-web/screenshots \
  tests/scripts/castle_first/walkthrough.play tests/scripts/shell/*.play \
  frontends/web/tests/scripts/*.play
