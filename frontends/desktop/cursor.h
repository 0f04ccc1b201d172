#pragma once
// The game's cursor: its sprite rasterised into a system cursor with the hot spot. Where the
// platform refuses one, or the game asks for software drawing, the window draws it by hand.

#include <SDL.h>

#include <map>
#include <string>
#include <utility>

#include "platform/services.h"

namespace ge::desktop {

class Renderer;
class SpriteCache;

class SdlCursor : public CursorService {
  public:
    explicit SdlCursor(SpriteCache& sprites) : sprites_(&sprites) {}
    ~SdlCursor() override;
    SdlCursor(const SdlCursor&) = delete;
    SdlCursor& operator=(const SdlCursor&) = delete;

    // nullptr: the system default cursor.
    void set_cursor(const Sprite* texture, Vec2 hot_spot, CursorMode mode) override;

    // Draws the cursor at the mouse when it is drawn by hand; `pixels_per_point` maps window
    // coordinates to output pixels.
    void draw(Renderer& renderer, SDL_Window* window, float pixels_per_point) const;

    const Sprite* sprite() const { return sprite_; }
    bool drawn_by_hand() const { return sprite_ && by_hand_; }

    static constexpr int kLargest = 128;  // pixels a side

  private:
    struct Shape {
        SDL_Cursor* system = nullptr;  // nullptr: refused by the platform
        int width = 0;
        int height = 0;
        float scale = 1.0f;  // raster size over the sprite's own
    };
    const Shape& shape(const Sprite& sprite, Vec2 hot_spot);

    SpriteCache* sprites_;
    std::map<std::pair<std::string, std::pair<float, float>>, Shape> shapes_;
    const Sprite* sprite_ = nullptr;
    Vec2 hot_spot_;
    bool by_hand_ = false;
};

}  // namespace ge::desktop
