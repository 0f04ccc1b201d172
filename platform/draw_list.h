#pragma once
// What a front-end draws in one frame, bottom to top.

#include <string>
#include <vector>

#include "geometry.h"

namespace ge {

struct Sprite;
class SceneObject;

struct DrawItem {
    enum class Kind { sprite, text, rect };
    Kind kind = Kind::sprite;
    const Sprite* sprite = nullptr;  // Kind::sprite; a missing sprite draws as a placeholder
    Rect rect;                       // canvas pixels
    float rotation = 0.0f;           // degrees about the rect's centre, clockwise on screen
    Color tint = Color::white();     // clamped, alpha included
    std::string text;                // Kind::text
    float font_size = 0.0f;
    int align = 1;  // 0 left, 1 centre, 2 right
    const SceneObject* object = nullptr;
    bool takes_hits = false;  // a UI graphic that takes pointer hits
};

using DrawList = std::vector<DrawItem>;

// One line per item, for text dumps and tests: "sprite BG_1 [0 0 1920 1080] rot 0 tint 1 1 1 1".
std::string describe(const DrawItem& item);

}  // namespace ge
