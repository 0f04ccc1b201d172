#!/usr/bin/env bash
# Builds the fuzz targets (clang, ASan, UBSan, libFuzzer) into build-fuzz/ and runs each for
# SECONDS (default 5) on its corpus, seeded from the game's real files. Any crash, hang or leak
# fails the run; the input that caused it is kept in build-fuzz/crashes/.
#   ./fuzz/run.sh            # every target, 5 s each (what ./scripts/test.sh runs)
#   ./fuzz/run.sh 3600 scene_play   # one target for an hour
# The random seed is 1 unless GE_FUZZ_SEED says otherwise, so a short run explores the same way
# every time.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-5}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(scene_reader scene_play play_script_parser play_script_runner content_files sound_recipes
    progress_store)
fi

build=${GE_FUZZ_BUILD_DIR:-build-fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DGE_FUZZ=ON -DGE_DESKTOP=OFF -DGE_TESTS=OFF \
  -DGE_BENCHMARKS=OFF > /dev/null
cmake --build "$build" -j "${GE_JOBS:-$(nproc)}" --target "${targets[@]/%/_fuzzer}"

# The real files each reader takes.
seeds() {
  case "$1" in
    scene_reader | scene_play)
      ls content/scenes/*.json content/scenes/parts/*.json tests/scripts/broken/content/scenes/*.json \
        fuzz/seeds/scenes/*.json ;;
    play_script_parser | play_script_runner) find tests/scripts -name '*.play' ;;
    content_files)
      ls content/settings.json content/scenes/build_index.json content/sounds/sounds.json \
        fuzz/seeds/content_files/*.json ;;
    sound_recipes) ls content/sounds/sounds.json fuzz/seeds/sound_recipes/*.json ;;
    progress_store) ls fuzz/seeds/progress_store/*.json ;;
  esac
}

mkdir -p "$build/crashes"
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  seeds "$target" | while read -r file; do cp "$file" "$corpus/seed_$(basename "$file")"; done
  echo "== fuzz $target for ${seconds}s =="
  # Includes in scenes are read relative to the scene folder, as the game reads them.
  (cd content/scenes && "../../$build/fuzz/${target}_fuzzer" "../../$corpus" \
      -max_total_time="$seconds" -seed="${GE_FUZZ_SEED:-1}" -timeout=20 -rss_limit_mb=2048 \
      -print_final_stats=1 \
      -artifact_prefix="../../$build/crashes/${target}-" 2>&1 | tail -n 12)
done
