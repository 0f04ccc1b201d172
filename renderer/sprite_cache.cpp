/*
 * Reads a sprite's SVG once, checks it against the content limits and rasterises it on demand at
 * stepped sizes. texture() looks up the sprite and rounded size and goes on to source() and
 * rasterise() only on a miss; surface() shares the stored SVG but makes a fresh surface at each
 * call. Failures are remembered too, as an empty svg or a null texture. end_frame() must run once
 * a frame for old textures to go.
 */
#include "renderer/sprite_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/content_file.h"
#include "platform/content_limits.h"
#include "platform/sprite.h"
#include "platform/sprite_file.h"

namespace ge::desktop {
namespace {

constexpr std::size_t kTextureBudget = 256u << 20;
// A raster not drawn for 20 seconds (a room left, a size an animation passed) lets its texture
// go, so memory follows what is on screen rather than everything ever shown.
constexpr long kIdleFrames = 1200;
constexpr int kLargestRaster = 4096;

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, const ContentLibrary& content)
    : renderer_(renderer), content_(&content), textures_(kTextureBudget, kIdleFrames) {}

// Doubles the step until sixteen of them exceed the size, then rounds up to it: 100 becomes 104
// (step 8), 130 becomes 144 (step 16), 300 becomes 320 (step 32).
int SpriteCache::raster_size(float pixels) {
    if (!(pixels < kLargestRaster)) return kLargestRaster;  // huge sizes too, and NaN
    int n = static_cast<int>(std::ceil(pixels));
    if (n <= 16) return 16;
    int step = 8;
    while (step * 16 <= n) step *= 2;
    return std::min((n + step - 1) / step * step, kLargestRaster);
}

void SpriteCache::refuse(const Sprite& sprite, const std::string& why) {
    // insert() tells whether the name is new, so a sprite refused at several sizes prints one
    // line.
    if (refused_.insert(sprite.name).second)
        std::fprintf(stderr, "escape: sprite \"%s\" is not drawn: %s\n", sprite.name.c_str(),
                     why.c_str());
}

// Goes by name alone: one size refused in texture() makes this true, even if smaller sizes still
// draw.
bool SpriteCache::refused(const Sprite& sprite) const {
    return refused_.find(sprite.name) != refused_.end();
}

const SpriteCache::Source& SpriteCache::source(const Sprite& sprite) {
    if (auto it = sources_.find(sprite.name); it != sources_.end()) return it->second;
    // Inserted before the file is read, so each early return leaves an empty svg behind and later
    // calls stop at the lookup above. References into a std::map stay valid while other sprites
    // are added.
    Source& s = sources_[sprite.name];
    if (sprite.missing) return s;
    const auto file = content_->sprite_file(sprite.name);
    FileError unreadable;
    if (!read_text_file(file, s.svg, unreadable, kLimits.sprite_file)) {
        s.svg.clear();
        if (unreadable.message.find("limit") != std::string::npos) {
            s.refused = true;
            refuse(sprite, file.string() + ": " + unreadable.message);
            return s;
        }
    }
    // Measured before any raster is made: too many elements or too large a size is refused.
    const SpriteFacts facts = inspect_sprite_text(s.svg, file.string());
    if (!facts.problem.empty()) {
        s.svg.clear();
        s.refused = true;
        refuse(sprite, facts.problem);
        return s;
    }
    s.width = facts.size.x;
    s.height = facts.size.y;
    // The SVG's own proportions, from a small trial raster.
    SDL_Surface* trial = s.svg.empty() ? nullptr : rasterise(s, 256, 256);
    if (!trial || trial->w <= 0 || trial->h <= 0) {
        std::fprintf(stderr, "escape: sprite \"%s\": cannot draw %s: %s\n", sprite.name.c_str(),
                     file.string().c_str(), s.svg.empty() ? "unreadable" : IMG_GetError());
        s.svg.clear();
    } else {
        s.aspect = static_cast<float>(trial->w) / static_cast<float>(trial->h);
    }
    if (trial) SDL_FreeSurface(trial);
    return s;
}

SDL_Surface* SpriteCache::rasterise(const Source& s, int width, int height) const {
    // Reads straight from the string without a copy, so s.svg must stay unchanged until the loader
    // returns. A side of 0 follows from the other by the SVG's proportions, and 0 x 0 asks for its
    // own size.
    SDL_RWops* rw = SDL_RWFromConstMem(s.svg.data(), static_cast<int>(s.svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);  // the loader leaves its source open
    return surface;
}

SDL_Texture* SpriteCache::texture(const Sprite& sprite, float width, float height) {
    const int w = raster_size(width);
    const int h = raster_size(height);
    auto key = std::make_tuple(sprite.name, w, h);
    // A stored nullptr is a hit as well, so a sprite that failed is not tried again each frame.
    if (auto* e = textures_.find(key)) return e->texture;

    const Source& s = source(sprite);
    SDL_Texture* texture = nullptr;
    int tw = 0, th = 0;
    const Vec2 raster = covering_raster(s.aspect, {static_cast<float>(w), static_cast<float>(h)});
    if (!s.svg.empty()) {
        if (const std::string why = raster_problem(raster.x, raster.y); !why.empty()) {
            refuse(sprite, "drawn at " + std::to_string(w) + " x " + std::to_string(h) +
                               ", a raster of " + why);
            return textures_.insert(key, nullptr, 0, 0).texture;
        }
        // Scale so the raster covers the rectangle on both axes; drawing stretches it to fit.
        const bool wide = static_cast<float>(w) / static_cast<float>(h) >= s.aspect;
        // With aspect 2, a 104 x 104 request fixes the height and gets 208 x 104; fixing the width
        // would give only 104 x 52.
        SDL_Surface* surface = rasterise(s, wide ? w : 0, wide ? 0 : h);
        if (surface) {
            texture = SDL_CreateTextureFromSurface(renderer_, surface);
            tw = surface->w;
            th = surface->h;
            SDL_FreeSurface(surface);
        }
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
    }
    return textures_.insert(key, texture, tw, th).texture;
}

SDL_Surface* SpriteCache::surface(const Sprite& sprite, int max_side, float& scale) {
    scale = 1.0f;
    const Source& s = source(sprite);
    if (s.svg.empty()) return nullptr;
    // Never rasterised at its own size when that is larger than wanted.
    if (s.width > 0 && s.height > 0 && std::max(s.width, s.height) > static_cast<float>(max_side)) {
        // An SVG of 200 x 100 with max_side 64 gives 64 x 32 and a scale of 0.32.
        SDL_Surface* fitted = rasterise(s, max_side, max_side);
        if (fitted) scale = static_cast<float>(fitted->w) / s.width;
        return fitted;
    }
    SDL_Surface* natural = rasterise(s, 0, 0);
    if (!natural || std::max(natural->w, natural->h) <= max_side) return natural;
    // Kept before the surface is freed, as the scale below still needs it.
    const int natural_width = natural->w;
    SDL_FreeSurface(natural);
    SDL_Surface* fitted = rasterise(s, max_side, max_side);
    if (fitted) scale = static_cast<float>(fitted->w) / static_cast<float>(natural_width);
    return fitted;
}

}  // namespace ge::desktop
