#pragma once
// What a sprite's SVG file is, measured without drawing it: its size on disk, its element
// count and its own size, against the content limits.

#include <filesystem>
#include <string>

#include "platform/geometry.h"

namespace ge {

struct SpriteFacts {
    bool empty = false;   // an empty file: the page draws the sprite from elsewhere
    Vec2 size;            // its own size in pixels ({0, 0}: not given)
    std::string problem;  // why it is not drawn, naming the file and the limit; empty: drawable
    // Width over height (1 when not known).
    float aspect() const { return size.x > 0 && size.y > 0 ? size.x / size.y : 1.0f; }
};

SpriteFacts inspect_sprite_file(const std::filesystem::path& file);
// The same, from the file's text (`label` names it in the problem).
SpriteFacts inspect_sprite_text(const std::string& svg, const std::string& label);

// The raster that covers `drawn` on both axes with the sprite's proportions, as it is drawn.
Vec2 covering_raster(float aspect, Vec2 drawn);

}  // namespace ge
