// Sound recipes from any text: clips or an error naming the key; short clips are rendered
// (soundgen itself refuses a clip whose samples are not finite).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "sound/recipe.h"
#include "sound/synth.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace sg = ge::sound;
    const std::string text(reinterpret_cast<const char*>(data), size);
    sg::RecipeBook book;
    std::string error;
    if (!sg::parse_recipes(text, "fuzz.json", book, error)) return 0;
    for (const sg::Clip& clip : book.clips) {
        double end = clip.length.value_or(0.0);
        for (const sg::Layer& l : clip.layers) end = std::max(end, l.end());
        if (end > 2.0 || clip.layers.size() > 64) continue;  // keeps each run quick
        volatile float last = 0;                             // keeps the rendering observable
        for (float v : sg::render(clip)) last = v;
        (void)last;
    }
    return 0;
}
