/*
 * Fits the canvas into an output and finds the pixels it covers.
 */
#include "renderer/viewport.h"

#include <algorithm>
#include <cmath>

namespace ge::desktop {

Viewport Viewport::letterbox(int width, int height) {
    Viewport v;
    v.width = std::max(width, 1);
    v.height = std::max(height, 1);
    // For 1280 x 1024 the width decides: scale 2/3, picture 1280 x 720, bars of 152 above and
    // below.
    v.scale = std::min(v.width / kCanvasWidth, v.height / kCanvasHeight);
    v.x = (v.width - kCanvasWidth * v.scale) / 2;
    v.y = (v.height - kCanvasHeight * v.scale) / 2;
    return v;
}

SDL_Rect Viewport::canvas_area() const {
    const int left = static_cast<int>(std::lround(x));
    const int top = static_cast<int>(std::lround(y));
    // Rounds both edges, not the size, so the far edge is at most half a unit off.
    return {left, top, static_cast<int>(std::lround(x + kCanvasWidth * scale)) - left,
            static_cast<int>(std::lround(y + kCanvasHeight * scale)) - top};
}

}  // namespace ge::desktop
