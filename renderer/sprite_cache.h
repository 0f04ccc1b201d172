#pragma once
// Sprites rasterised from their SVG files at about the size they are drawn, kept as textures.

#include <SDL.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "renderer/texture_cache.h"

namespace ge {
class ContentLibrary;
struct Sprite;
}  // namespace ge

namespace ge::desktop {

class SpriteCache {
  public:
    SpriteCache(SDL_Renderer* renderer, const ContentLibrary& content);

    // A texture covering at least `width` x `height` pixels, to be stretched onto the drawn
    // rectangle; nullptr when the sprite cannot be drawn (missing, or its file is unreadable,
    // or beyond a content limit: then `refused` is true and it is drawn as nothing).
    SDL_Texture* texture(const Sprite& sprite, float width, float height);
    bool refused(const Sprite& sprite) const;
    // The sprite rasterised at its own size, or smaller to fit `max_side` (for cursors), with
    // `scale` the raster's size over its own; the caller frees the surface.
    SDL_Surface* surface(const Sprite& sprite, int max_side, float& scale);

    void end_frame() { textures_.end_frame(); }
    // Textures kept, and their pixels' bytes.
    std::size_t textures() const { return textures_.size(); }
    std::size_t bytes() const { return textures_.bytes(); }

    // Raster sizes come in steps of at most an eighth, so animated sizes reuse textures.
    static int raster_size(float pixels);

  private:
    struct Source {
        std::string svg;      // empty: cannot be drawn
        float aspect = 1.0f;  // width / height
        float width = 0.0f;   // its own size (0: not given)
        float height = 0.0f;
        bool refused = false;  // beyond a content limit
    };
    const Source& source(const Sprite& sprite);
    // One error line per sprite, the first time it is refused.
    void refuse(const Sprite& sprite, const std::string& why);
    SDL_Surface* rasterise(const Source& s, int width, int height) const;

    SDL_Renderer* renderer_;
    const ContentLibrary* content_;
    std::map<std::string, Source, std::less<>> sources_;
    std::set<std::string, std::less<>> refused_;
    TextureCache<std::tuple<std::string, int, int>> textures_;
};

}  // namespace ge::desktop
