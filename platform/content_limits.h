#pragma once
// Every limit on content, in one table (documented in content/scenes/FORMAT.md). Each is far
// above what the game's own content needs, so a file beyond one is an error naming the file,
// the key and the limit, never a crash, a hang or gigabytes of memory.

#include <cstdint>
#include <string>

namespace ge {

struct ContentLimit {
    std::int64_t value;
    const char* unit;  // "bytes", "pixels", ...
    // "64 MB", "8192 pixels": the limit as messages state it.
    std::string text() const;
    bool exceeded_by(std::int64_t amount) const { return amount > value; }
};

struct ContentLimits {
    // Files.
    ContentLimit content_file{.value = 64 << 20, .unit = "bytes"};  // a scene or other JSON
    ContentLimit json_depth{.value = 100, .unit = "levels"};        // nested [ and {
    ContentLimit sprite_file{.value = 2 << 20, .unit = "bytes"};    // one SVG
    ContentLimit svg_elements{.value = 10000, .unit = "elements"};  // tags in one SVG
    // A sprite's raster, at the size it is drawn (cursors: their own size): per side and in all.
    ContentLimit raster_side{.value = 8192, .unit = "pixels"};
    ContentLimit raster_pixels{.value = 16 << 20, .unit = "pixels"};
    ContentLimit clip_file{.value = 32 << 20, .unit = "bytes"};  // one WAV
    ContentLimit clip_length{.value = 300, .unit = "seconds"};
    // A scene, its includes counted.
    ContentLimit include_depth{.value = 8, .unit = "includes"};  // includes within includes
    ContentLimit includes{.value = 64, .unit = "files"};
    ContentLimit object_nesting{.value = 32, .unit = "levels"};
    ContentLimit objects{.value = 10000, .unit = "objects"};
    ContentLimit components{.value = 64, .unit = "components"};  // on one object
    ContentLimit particles_per_system{.value = 1000, .unit = "particles"};
    ContentLimit particles{.value = 10000, .unit = "particles"};  // in one scene
    // A text label.
    ContentLimit text_length{.value = 2000, .unit = "bytes"};
    ContentLimit text_lines{.value = 100, .unit = "lines"};
    ContentLimit text_size{.value = 400, .unit = "font pixels"};
    // The work of one sound-recipe file (soundgen), every clip counted.
    ContentLimit recipe_layers{.value = 5000, .unit = "layers"};  // notes and repeats expanded
    ContentLimit recipe_partials{.value = 10000, .unit = "partials"};
    ContentLimit recipe_seconds{.value = 20000, .unit = "seconds"};  // each partial synthesised
    ContentLimit recipe_bytes{.value = 128 << 20, .unit = "bytes"};  // of the clips' WAV files
};

inline constexpr ContentLimits kLimits{};

// A raster of `width` x `height` pixels beyond the per-side or total limit: what is wrong
// ("40000 x 20 pixels: wider or taller than the limit of 8192 pixels"); empty when within.
std::string raster_problem(double width, double height);

}  // namespace ge
