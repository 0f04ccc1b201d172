#!/usr/bin/env bash
# Sets up, builds and opens the game in a window. Arguments go to the game (e.g. a scene index).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
exec ./build/frontends/desktop/escape "$@"
