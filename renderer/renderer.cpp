/*
 * Draws a frame's list of items through SDL. draw() clears the output, clips to the canvas and
 * passes the items in order to draw_item, which finds a texture for each: a stretched white pixel,
 * one from the sprite or text cache, or the placeholder. These paths meet in copy(), which sets
 * the tint and draws. The textures belong to the SDL renderer passed in, so that must outlive this
 * object.
 */
#include "renderer/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/sprite.h"

namespace ge::desktop {
namespace {

// A small texture from 32-bit RGBA pixels, drawn with nearest-pixel scaling.
SDL_Texture* pixel_texture(SDL_Renderer* renderer, const Uint32* pixels, int w, int h) {
    // The surface only borrows the pixels and the texture gets its own copy, so the surface can be
    // freed at once. The format packs red into the highest byte of each value, and a row takes w *
    // 4 bytes. Returns nullptr on failure, which the users of the textures check.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Uint32*>(pixels), w, h, 32,
                                                        w * 4, SDL_PIXELFORMAT_RGBA8888);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    }
    return t;
}

// Clamped first, because a value outside 0 to 1 would wrap in a Uint8. 0.5 gives 127.5, which
// rounds to 128.
Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, const ContentLibrary& content)
    : renderer_(renderer),
      sprites_(renderer, content),
      texts_(renderer, font_file(content.root())) {
    static const Uint32 kWhite[] = {0xFFFFFFFF};
    static const Uint32 kChecker[] = {0xFF00FFFF, 0x800080FF, 0x800080FF, 0xFF00FFFF};
    white_ = pixel_texture(renderer_, kWhite, 1, 1);
    placeholder_ = pixel_texture(renderer_, kChecker, 2, 2);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Leaves renderer_ alone, as it belongs to the caller. It must still exist here, since destroying
// an SDL renderer frees its textures too.
Renderer::~Renderer() {
    if (white_) SDL_DestroyTexture(white_);
    if (placeholder_) SDL_DestroyTexture(placeholder_);
}

void Renderer::draw(const DrawList& list, const Viewport& view) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    // The clear has blackened the whole output; the clip now keeps items that reach past the
    // canvas off the bars around it.
    const SDL_Rect canvas = view.canvas_area();
    SDL_RenderSetClipRect(renderer_, &canvas);
    for (const DrawItem& item : list) draw_item(item, view);
    // Lifted again so that later drawing, such as draw_sprite, can reach the whole output.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Renderer::copy(SDL_Texture* texture, const SDL_FRect& where, float rotation, Color tint,
                    const SDL_FPoint* centre) {
    // Tint and alpha are stored in the texture, and items can share one, so both are set before
    // every copy; otherwise the last item's tint would carry over.
    SDL_SetTextureColorMod(texture, channel(tint.r), channel(tint.g), channel(tint.b));
    SDL_SetTextureAlphaMod(texture, channel(tint.a));
    if (rotation == 0.0f)
        SDL_RenderCopyF(renderer_, texture, nullptr, &where);
    else
        SDL_RenderCopyExF(renderer_, texture, nullptr, &where, rotation, centre, SDL_FLIP_NONE);
}

void Renderer::draw_item(const DrawItem& item, const Viewport& view) {
    const Color tint = clamped(item.tint);
    // Only negative sizes are dropped. A zero width goes on to draw_text, which asks for its text
    // with a wrap of 0.
    if (tint.a <= 0.0f || item.rect.w < 0 || item.rect.h < 0) return;
    const SDL_FRect where = view.to_output(item.rect);
    switch (item.kind) {
        case DrawItem::Kind::text:
            draw_text(item, view);
            return;
        case DrawItem::Kind::rect:
            if (white_) copy(white_, where, item.rotation, tint);
            return;
        case DrawItem::Kind::sprite: {
            // The output size goes to the cache along with the sprite. An item without a sprite
            // gets the placeholder and must not reach refused(), which would dereference the null
            // pointer.
            SDL_Texture* texture =
                item.sprite ? sprites_.texture(*item.sprite, where.w, where.h) : nullptr;
            if (texture)
                copy(texture, where, item.rotation, tint);
            else if (item.sprite && sprites_.refused(*item.sprite))
                return;             // beyond a content limit: drawn as nothing
            else if (placeholder_)  // magenta whatever the tint, so it is seen
                copy(placeholder_, where, item.rotation, {1, 1, 1, tint.a});
            return;
        }
    }
}

void Renderer::draw_text(const DrawItem& item, const Viewport& view) {
    // Text is requested at its output size: 24 at a scale of 1.5 is 36 pixels. A size that rounds
    // to 0 draws nothing.
    const int pixels = static_cast<int>(std::lround(item.font_size * view.scale));
    if (item.text.empty() || pixels <= 0) return;
    // A label wider than any output wraps nowhere; the cast stays within an int.
    const float width = std::min(item.rect.w * view.scale, 16384.0f);
    const int wrap = width > 0 ? static_cast<int>(std::ceil(width)) : 0;
    TextCache::Text t = texts_.text(item.text, pixels, wrap, item.align);
    if (!t.texture) return;

    // Aligned across the rectangle, centred down it; turned about the rectangle's centre.
    const SDL_FRect box = view.to_output(item.rect);
    // Centred unless align is 0 (left) or 2 (right). In a box at x 100, 200 wide, a text 80 wide
    // starts at 160, 100 or 220.
    float x = box.x + (box.w - t.width) / 2;
    if (item.align == 0) x = box.x;
    if (item.align == 2) x = box.x + box.w - t.width;
    const SDL_FRect where{x, box.y + (box.h - t.height) / 2, static_cast<float>(t.width),
                          static_cast<float>(t.height)};
    // SDL measures the centre from the corner of the drawn texture, not of the output. For the
    // right-aligned text above, the box's middle at 200 becomes 200 - 220 = -20.
    const SDL_FPoint centre{box.x + box.w / 2 - where.x, box.y + box.h / 2 - where.y};
    copy(t.texture, where, item.rotation, clamped(item.tint), &centre);
}

// Draws nothing when there is no texture; the placeholder is for items of the list.
void Renderer::draw_sprite(const Sprite& sprite, const SDL_FRect& where) {
    if (SDL_Texture* texture = sprites_.texture(sprite, where.w, where.h))
        copy(texture, where, 0.0f, Color::white());
}

void Renderer::end_frame() {
    sprites_.end_frame();
    texts_.end_frame();
}

}  // namespace ge::desktop
