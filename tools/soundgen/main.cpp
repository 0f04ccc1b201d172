// soundgen SOUNDS_JSON OUT_DIR: synthesises every clip of the sounds file into OUT_DIR/<name>.wav.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "sound/recipe.h"
#include "sound/synth.h"
#include "tools/soundgen/wav.h"

// Returns 2 for a wrong argument count and 1 for a failed read, folder, render or write. Clips are
// written one at a time, so a failure part way leaves the files of the earlier clips in the
// folder.
int main(int argc, char** argv) {
    namespace sg = ge::sound;
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen SOUNDS_JSON OUT_DIR\n");
        return 2;
    }
    sg::RecipeBook book;
    std::string error;
    if (!sg::read_recipes(argv[1], book, error)) {
        std::fprintf(stderr, "soundgen: %s\n", error.c_str());
        return 1;
    }
    std::filesystem::path dir = argv[2];
    std::error_code ec;
    // With ec passed in, failure is reported there instead of thrown, and a folder that already
    // exists is no error.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: %s: %s\n", dir.string().c_str(), ec.message().c_str());
        return 1;
    }
    for (const sg::Clip& clip : book.clips) {
        auto samples = sg::render(clip);
        // Must run before write_wav: a NaN passes through std::clamp unchanged, and std::lround
        // gives no defined value for it.
        if (!std::all_of(samples.begin(), samples.end(),
                         [](float v) { return std::isfinite(v); })) {
            std::fprintf(stderr, "soundgen: %s: clips/%s: the recipe gives no finite sound\n",
                         argv[1], clip.name.c_str());
            return 1;
        }
        if (!ge::soundgen::write_wav(dir / (clip.name + ".wav"), samples, sg::kSampleRate, error)) {
            std::fprintf(stderr, "soundgen: %s\n", error.c_str());
            return 1;
        }
    }
    std::printf("soundgen: %zu clips in %s\n", book.clips.size(), dir.string().c_str());
    return 0;
}
