#pragma once
// Draws the engine's draw list on an SDL renderer, in order: sprites (tint, alpha, rotation),
// flat rectangles, text labels; a missing sprite as a magenta checker placeholder.

#include <SDL.h>

#include "platform/draw_list.h"
#include "renderer/sprite_cache.h"
#include "renderer/text_cache.h"
#include "renderer/viewport.h"

namespace ge {
class ContentLibrary;
}

namespace ge::desktop {

class Renderer {
  public:
    // Needs TTF_Init for texts.
    Renderer(SDL_Renderer* renderer, const ContentLibrary& content);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the output, letterboxes the canvas and draws every item of the list.
    void draw(const DrawList& list, const Viewport& view);
    // One sprite at an output rectangle, over whatever is drawn (a drawn cursor).
    void draw_sprite(const Sprite& sprite, const SDL_FRect& where);
    // Ends the frame for the caches.
    void end_frame();

    SDL_Renderer* sdl() const { return renderer_; }
    SpriteCache& sprites() { return sprites_; }
    const TextCache& texts() const { return texts_; }

  private:
    void draw_item(const DrawItem& item, const Viewport& view);
    void draw_text(const DrawItem& item, const Viewport& view);
    void copy(SDL_Texture* texture, const SDL_FRect& where, float rotation, Color tint,
              const SDL_FPoint* centre = nullptr);

    SDL_Renderer* renderer_;
    SpriteCache sprites_;
    TextCache texts_;
    SDL_Texture* white_ = nullptr;        // flat rectangles
    SDL_Texture* placeholder_ = nullptr;  // missing sprites
};

}  // namespace ge::desktop
