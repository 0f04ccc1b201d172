/*
 * Turns a sprite and hot spot into an SDL cursor and shows it, or hides SDL's own and paints the
 * sprite through the renderer. Shapes are built on first use and cached by sprite name and hot
 * spot, so set_cursor can be called each frame. draw looks up the shape that set_cursor made and
 * does nothing before there is one.
 */
#include "frontends/desktop/cursor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/sprite.h"
#include "renderer/renderer.h"

namespace ge::desktop {

SdlCursor::~SdlCursor() {
    // The default goes in first, so no cursor being freed is still the active one.
    SDL_SetCursor(SDL_GetDefaultCursor());
    for (auto& [key, s] : shapes_)
        if (s.system) SDL_FreeCursor(s.system);
}

const SdlCursor::Shape& SdlCursor::shape(const Sprite& sprite, Vec2 hot_spot) {
    auto key = std::make_pair(sprite.name, std::make_pair(hot_spot.x, hot_spot.y));
    if (auto it = shapes_.find(key); it != shapes_.end()) return it->second;
    // The entry is made before rasterising, so a sprite that yields no surface keeps width 0 and
    // is not tried again.
    Shape& s = shapes_[key];
    SDL_Surface* surface = sprites_->surface(sprite, kLargest, s.scale);
    if (!surface) return s;
    s.width = surface->w;
    s.height = surface->h;
    // SDL refuses a hot spot outside the surface: x 40 at scale 2 gives 80, which a shape 64
    // pixels wide clamps to 63.
    const int hot_x =
        std::clamp(static_cast<int>(std::lround(hot_spot.x * s.scale)), 0, s.width - 1);
    const int hot_y =
        std::clamp(static_cast<int>(std::lround(hot_spot.y * s.scale)), 0, s.height - 1);
    s.system = SDL_CreateColorCursor(surface, hot_x, hot_y);
    if (!s.system)
        std::fprintf(stderr, "escape: cursor \"%s\" refused by the platform (%s): drawn by hand\n",
                     sprite.name.c_str(), SDL_GetError());
    SDL_FreeSurface(surface);
    return s;
}

void SdlCursor::set_cursor(const Sprite* texture, Vec2 hot_spot, CursorMode mode) {
    if (!texture || texture->missing) {
        if (!sprite_) return;
        sprite_ = nullptr;
        by_hand_ = false;
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_ShowCursor(SDL_ENABLE);
        return;
    }
    const bool software = mode == CursorMode::force_software;
    if (texture == sprite_ && hot_spot == hot_spot_ && by_hand_ == software) return;  // each frame
    const Shape& s = shape(*texture, hot_spot);
    if (s.width == 0) return;  // cannot be drawn: the cursor stays as it is
    sprite_ = texture;
    hot_spot_ = hot_spot;
    by_hand_ = software || !s.system;
    if (by_hand_) {
        SDL_ShowCursor(SDL_DISABLE);
    } else {
        SDL_SetCursor(s.system);
        SDL_ShowCursor(SDL_ENABLE);
    }
}

void SdlCursor::draw(Renderer& renderer, SDL_Window* window, float pixels_per_point) const {
    if (!drawn_by_hand() || SDL_GetMouseFocus() != window) return;
    auto it = shapes_.find(std::make_pair(sprite_->name, std::make_pair(hot_spot_.x, hot_spot_.y)));
    if (it == shapes_.end()) return;
    const Shape& s = it->second;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    // At 2 pixels per point, a mouse at x 100 with hot spot 8 and scale 1 puts the left edge at
    // 192.
    const SDL_FRect where{x * pixels_per_point - hot_spot_.x * s.scale,
                          y * pixels_per_point - hot_spot_.y * s.scale, static_cast<float>(s.width),
                          static_cast<float>(s.height)};
    renderer.draw_sprite(*sprite_, where);
}

}  // namespace ge::desktop
