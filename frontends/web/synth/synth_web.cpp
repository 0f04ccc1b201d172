// The sound generator for the page: reads recipes and renders clips into mono samples, behind
// plain C functions. The page's synthesis worker gives it one clip's recipe at a time, so a
// recipe it cannot read costs only that clip.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sound/recipe.h"
#include "sound/synth.h"

namespace {

namespace sg = ge::sound;

struct Synth {
    sg::RecipeBook book;
    std::vector<float> samples;  // the last clip rendered
    std::string text;            // the last string handed to the page
};

Synth& synth() {
    static Synth s;
    return s;
}

const char* hand_over(std::string text) {
    synth().text = std::move(text);
    return synth().text.c_str();
}

}  // namespace

extern "C" {

// Reads a recipe file's text (`label` names it in errors). Returns "" when every clip reads,
// else the error, naming the label and the key.
EMSCRIPTEN_KEEPALIVE const char* sg_read(const char* json, const char* label) {
    std::string error;
    synth().book = {};
    if (!sg::parse_recipes(json, label, synth().book, error)) return hand_over(error);
    return hand_over("");
}

EMSCRIPTEN_KEEPALIVE int sg_clips() {
    return static_cast<int>(synth().book.clips.size());
}

EMSCRIPTEN_KEEPALIVE const char* sg_name(int clip) {
    return hand_over(synth().book.clips.at(clip).name);
}

EMSCRIPTEN_KEEPALIVE int sg_loop(int clip) {
    return synth().book.clips.at(clip).loop ? 1 : 0;
}

// Renders a clip of the last file read: its samples at sg_rate(), sg_samples() of them; null
// when the recipe gives no finite sound.
EMSCRIPTEN_KEEPALIVE const float* sg_render(int clip) {
    Synth& s = synth();
    s.samples = sg::render(s.book.clips.at(clip));
    if (!std::all_of(s.samples.begin(), s.samples.end(), [](float v) { return std::isfinite(v); }))
        return nullptr;
    return s.samples.data();
}

EMSCRIPTEN_KEEPALIVE int sg_samples() {
    return static_cast<int>(synth().samples.size());
}

EMSCRIPTEN_KEEPALIVE int sg_rate() {
    return sg::kSampleRate;
}

}  // extern "C"
