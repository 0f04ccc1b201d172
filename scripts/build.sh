#!/usr/bin/env bash
# Configures and builds into build/ (pass extra CMake options, e.g. -DGE_SANITIZE=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${GE_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja "$@" > /dev/null
cmake --build "$build_dir" -j "$(nproc)"
