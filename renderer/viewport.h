#pragma once
// The 1920 x 1080 canvas scaled to fit an output of any size, centred, with black bars.

#include <SDL.h>

#include "platform/geometry.h"

namespace ge::desktop {

struct Viewport {
    int width = static_cast<int>(kCanvasWidth);  // the whole output, in its own units
    int height = static_cast<int>(kCanvasHeight);
    float scale = 1.0f;  // output units per canvas pixel
    float x = 0.0f;      // where the canvas starts
    float y = 0.0f;

    static Viewport letterbox(int width, int height);

    Vec2 to_canvas(float out_x, float out_y) const {
        return {(out_x - x) / scale, (out_y - y) / scale};
    }
    SDL_FRect to_output(const Rect& r) const {
        return {x + r.x * scale, y + r.y * scale, r.w * scale, r.h * scale};
    }
    SDL_Rect canvas_area() const;
};

}  // namespace ge::desktop
